// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "models/views/ModelEngineAudioView.h"

#include <QString>
#include <QWidget>

#include <functional>

class ConfigurationSection;
class EnginePickers;
class GlobalViewModel;
class QComboBox;
class ModelLangSelectorNewView;
class ModelPickerView;
class QToolButton;
class QVBoxLayout;

// The choice, for one project, of its transcription engine, the engine's model
// and language, the engine's switches and the whisper.cpp decoding presets.
// Every choice is written into the project at once, one write transaction per
// change; the engine, the switches and the thread count are also kept as the
// starting values of later projects. The look follows the project and the
// settings whenever either changes.
class ModelEngineSelectorView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // Where the folded state of each section is kept (true = folded), and its default.
        QString engineCollapsedKey = QStringLiteral("config.engineCollapsed");
        bool engineCollapsedDefault = false;
        QString extraCollapsedKey = QStringLiteral("config.extraCollapsed");
        bool extraCollapsedDefault = true;
        QString variantCollapsedKey = QStringLiteral("config.extraCollapsedWhisperKit");
        bool variantCollapsedDefault = true;
        bool isInRetranscribe = false;
        bool isShowPresetSelector = true;
        // Detects the spoken language of a project that asks for it; none
        // uses the pipeline's detection.
        std::function<void(const RProject&)> detectLanguage;
        // Opens the preferences at a tab ("prefDict", "prefLangs"), and the
        // model preferences at the system recognizer's tab; none leaves those
        // entries out of the language menu.
        std::function<void(const QString& tab)> openPreferences;
        std::function<void()> openRecognizerModels;
        // Whether the replacement dictionaries are offered: the language
        // menu lists its project switch for them only then.
        bool dictionaryAvailable = false;
        // Opens the model preferences at the whisper.cpp models; none leaves
        // the model picker's entry out.
        std::function<void()> openWhisperModels;
        // Whether a locale model of the system recognizer is installed; the
        // recognizer is offered only then (or while the project uses it).
        std::function<bool()> systemRecognizerInstalled;
        // Calls changed, for as long as receiver lives, whenever the
        // installed locale models change, so the engine menu follows them.
        std::function<void(QObject* receiver, std::function<void()> changed)> followSystemRecognizer;
        // Whether the project's automatic translation is offered, and
        // the project's translation chooser shown beside the language menu
        // while it is on; none shows no chooser.
        bool translationAvailable = false;
        std::function<QWidget*(const QString& projectId, QWidget* parent)> translationChooser;
        // The model pickers of the engines whose catalogues lie above this
        // area, lent by the launch; none shows no picker for them.
        const EnginePickers* pickers = nullptr;
        // How the audio options play and export the extracted audio.
        ModelEngineAudioView::Hooks audio;
        // The preset row of the project, made by the preset views the launch
        // lends; shown while isShowPresetSelector, none shows no row.
        std::function<QWidget*(const QString& projectId, QWidget* parent)> presetRow;
        // The project's automation section, shown below the engine sections
        // outside re-transcription; none shows no section.
        std::function<QWidget*(const QString& projectId, bool isInRetranscribe, QWidget* parent)> automationPanel;
    };

    ModelEngineSelectorView(const QString& projectId, GlobalViewModel& globalViewModel, Options options,
                            QWidget* parent = nullptr);

    // The engine menu's button and its picker choices (the system recognizer
    // among them while its locale picker is lent), the model picker and the
    // preset picker, for the embedding views and tests.
    QToolButton* engineMenu() const { return m_engineMenu; }
    QList<TranscribeEngine> engineChoices() const;
    void chooseEngine(TranscribeEngine engine);
    ModelPickerView* modelPicker() const { return m_modelPicker; }
    QComboBox* presetPicker() const { return m_presetPicker; }
    QComboBox* threadsPicker() const { return m_threadsPicker; }
    // The picker of the project's engine made by the lent pickers; none when
    // the engine has none registered.
    QWidget* enginePicker() const { return m_enginePicker; }
    // The language menu of engines that take a language; none for the others.
    ModelLangSelectorNewView* languageSelector() const { return m_language; }
    // The translation chooser beside it while the project translates; none otherwise.
    QWidget* translationChooser() const { return m_translationChooser; }
    QString engineSummaryText() const;
    QString extraSummaryText() const;
    void rebuild();

private:
    RProject project() const;
    bool folded(const QString& key, bool fallback) const;
    QWidget* buildEngineRows();
    QWidget* buildWhisperExtra();

    QString m_projectId;
    GlobalViewModel& m_globalViewModel;
    Options m_options;
    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;
    QToolButton* m_engineMenu = nullptr;
    ModelPickerView* m_modelPicker = nullptr;
    QComboBox* m_presetPicker = nullptr;
    QComboBox* m_threadsPicker = nullptr;
    QWidget* m_enginePicker = nullptr;
    ModelLangSelectorNewView* m_language = nullptr;
    QWidget* m_translationChooser = nullptr;
    bool m_rebuilding = false;
    bool m_rebuildPending = false;
};
