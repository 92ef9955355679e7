// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QColor>
#include <QMainWindow>
#include <QToolButton>

class QButtonGroup;
class QComboBox;
class QFormLayout;

// Closes the colour window on any change after it was made.
class CustomFloatWinViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool winCloseMark() const { return m_winCloseMark; }
    void setWinCloseMark(bool mark) {
        m_winCloseMark = mark;
        emit winCloseMarkChanged();
    }

signals:
    void winCloseMarkChanged();

private:
    bool m_winCloseMark = false;
};

// A colour swatch with opacity that opens the colour chooser.
class FloatColorWell : public QToolButton {
    Q_OBJECT
public:
    explicit FloatColorWell(const QColor& colour, QWidget* parent = nullptr);
    QColor colour() const { return m_colour; }
    // As a choice of the user would: shows it and tells.
    void choose(const QColor& colour);

signals:
    void colourChosen(const QColor& colour);

private:
    void paintSwatch();
    QColor m_colour;
};

// The form of the caption colour window: the preset style, a background,
// source-text and translation colour switch each with its colour well while it
// is 1, and how much larger the translation is drawn. Every control writes its
// setting at once. The wells show the colours stored when the form was made.
class CustomFloatWinView : public QWidget {
    Q_OBJECT
public:
    explicit CustomFloatWinView(CustomFloatWinViewModel* viewModel, QWidget* parent = nullptr);

    QComboBox* presetPicker() const { return m_preset; }
    QButtonGroup* backgroundChoice() const { return m_bgChoice; }
    QButtonGroup* fontChoice() const { return m_fontChoice; }
    QButtonGroup* translationChoice() const { return m_tranChoice; }
    QButtonGroup* translationSizeChoice() const { return m_sizeChoice; }
    FloatColorWell* backgroundWell() const { return m_bgWell; }
    FloatColorWell* fontWell() const { return m_fontWell; }
    FloatColorWell* translationWell() const { return m_tranWell; }

private:
    void sync();

    CustomFloatWinViewModel* m_viewModel;
    QFormLayout* m_form = nullptr;
    QComboBox* m_preset = nullptr;
    QButtonGroup* m_bgChoice = nullptr;
    QButtonGroup* m_fontChoice = nullptr;
    QButtonGroup* m_tranChoice = nullptr;
    QButtonGroup* m_sizeChoice = nullptr;
    FloatColorWell* m_bgWell = nullptr;
    FloatColorWell* m_fontWell = nullptr;
    FloatColorWell* m_tranWell = nullptr;
};

// The small window in which the floating captions' colours are chosen. Opening
// it sets the style to none, so the stored custom colours are in force while
// the user edits them. Callers make a new one per request and keep none: it
// frees itself when closed.
class CustomFloatWin : public QMainWindow {
    Q_OBJECT
public:
    CustomFloatWin();
    ~CustomFloatWin() override;

    // A new window, made key and brought to the front.
    static CustomFloatWin* present();

    CustomFloatWinViewModel* viewModel() const { return m_viewModel; }
    CustomFloatWinView* view() const { return m_view; }
    QString autosaveName() const { return m_autosaveName; }

private:
    CustomFloatWinViewModel* m_viewModel;
    CustomFloatWinView* m_view;
    QString m_autosaveName;
};
