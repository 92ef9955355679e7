// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/views/MoSelExtraWhisperKitView.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

// Fills a form once from a snapshot of one stored project, after which signal handlers carry each
// edit back. Three factories inside the constructor make the combo boxes, check boxes and number
// fields, so widgets of one kind share one way of loading and saving. Every handler goes through
// modify first, which changes the stored record by its id inside a write transaction, and then
// writes a settings key. The form does not listen for changes made elsewhere, so it shows the
// values read at construction plus what is typed into it.
void modify(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

// The box is made without a parent and the control moves into it through the layout; the form's
// addRow then adopts the box. The stretch at the end takes the spare width, which keeps the icon
// right beside the control. With an empty help text there is no icon, just the control.
QWidget* withInfo(QWidget* control, const QString& help) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(control);
    if (!help.isEmpty()) {
        QLabel* info = MIcons::infoIcon();
        info->setToolTip(help);
        info->setContentsMargins(6, 0, 0, 0);
        row->addWidget(info);
    }
    row->addStretch(1);
    return box;
}

} // namespace

// The order within each factory matters: the current value is set before the signal is connected,
// so filling the form does not write anything to the project or the settings.
MoSelExtraWhisperKitView::MoSelExtraWhisperKitView(const QString& projectId, QWidget* parent)
    : QWidget(parent), m_projectId(projectId) {
    // A project that is not found gives the defaults of RProject, so the form can still be built.
    // This copy supplies the first values and is gone after the constructor, which is why the
    // handlers below must not refer to it.
    const RProject p = ObjectStore::object<RProject>(projectId).value_or(RProject());
    auto* form = new QFormLayout(this);

    // The field is a pointer to a member of RProject and the key a pointer to a settings key, so
    // one factory serves both the encoder and the decoder. The handler copies the two pointers, so
    // the key itself must outlive the view.
    const auto units = [&](RMLComputeUnits current, auto field, const auto* key) {
        auto* box = new QComboBox;
        box->addItem(Texts::textNeuralEngine(), int(RMLComputeUnits::cpuAndNeuralEngine));
        box->addItem(QStringLiteral("GPU"), int(RMLComputeUnits::cpuAndGPU));
        box->addItem(QStringLiteral("CPU"), int(RMLComputeUnits::cpuOnly));
        box->addItem(MText::sysAll(), int(RMLComputeUnits::all));
        // The entry is found by its stored enum number, not by its position, so the entries can be
        // reordered freely. A value without an entry gives -1, which leaves the box with nothing
        // selected.
        box->setCurrentIndex(box->findData(int(current)));
        // The activated signal comes from the user's choice and not from setCurrentIndex, so a
        // selection made by code is not saved.
        connect(box, &QComboBox::activated, this, [this, box, field, key] {
            const auto value = RMLComputeUnits(box->currentData().toInt());
            modify(m_projectId, [&](RProject& stored) { stored.*field = value; });
            SettingsStore::write(*key, value);
        });
        return box;
    };
    m_audioEncoder = units(p.wkAudioEncoder, &RProject::wkAudioEncoder, &SettingsKey::wk_audio_encoder);
    m_textDecoder = units(p.wkTextDecoder, &RProject::wkTextDecoder, &SettingsKey::wk_text_decoder);
    form->addRow(Texts::textAudioEncoder(), m_audioEncoder);
    form->addRow(Texts::textTextDecoder(), m_textDecoder);

    const auto toggle = [&](bool current, auto field, const auto* key) {
        auto* box = new QCheckBox;
        box->setChecked(current);
        // Unlike activated above, toggled also fires when code calls setChecked, so a later change
        // by code is saved as if the user had clicked.
        connect(box, &QCheckBox::toggled, this, [this, field, key](bool on) {
            modify(m_projectId, [&](RProject& stored) { stored.*field = on; });
            SettingsStore::write(*key, on);
        });
        return box;
    };
    m_promptPrefill = toggle(p.wkPromptPrefill, &RProject::wkPromptPrefill, &SettingsKey::wk_prompt_prefill);
    m_cachePrefill = toggle(p.wkCachePrefill, &RProject::wkCachePrefill, &SettingsKey::wk_cache_prefill);
    form->addRow(Texts::textPromptPrefill(),
                 withInfo(m_promptPrefill, Texts::textWhenPromptPrefillIsOnItWillForceTheTaskLangu()));
    form->addRow(Texts::textCachePrefill(),
                 withInfo(m_cachePrefill, Texts::textWhenCachePrefillIsOnTheDecoderWillTryToUseAL()));

    // A number is written as the locale reads it; text it cannot read changes nothing.
    const auto number = [&](int index, double current, bool whole, auto write) {
        // Whole numbers go through qint64 to print without a fraction, and in an English locale
        // 1000 appears as 1,000. Others print with six significant digits, which hides float
        // noise: 0.2 kept as a float widens to about 0.200000003 but still shows as 0.2.
        auto* edit = new QLineEdit(whole ? QLocale().toString(qint64(current)) : QLocale().toString(current));
        edit->setFixedWidth(60);
        // Fires on Return or when the field loses focus, not on each key, so half-typed numbers
        // are not stored.
        connect(edit, &QLineEdit::editingFinished, this, [edit, whole, write] {
            bool ok = false;
            const QString text = edit->text();
            // A whole field rejects 2.5, since toLongLong then clears ok; the write is skipped and
            // the typed text stays in the field.
            const double value = whole ? double(QLocale().toLongLong(text, &ok)) : QLocale().toDouble(text, &ok);
            if (ok)
                write(value);
        });
        // The index must match the order that field() promises in the header and stay below 5, the
        // size of the array.
        m_fields[index] = edit;
        return edit;
    };
    // The writers below run long after the constructor has returned, so they copy this id and do
    // not refer to a local.
    const QString id = m_projectId;
    form->addRow(Texts::textWorkers(), withInfo(number(0, double(p.wkWorkers), true,
                                                       [id](double v) {
                                                           modify(id, [&](RProject& s) { s.wkWorkers = qint64(v); });
                                                           SettingsStore::write(SettingsKey::wk_works, qint64(v));
                                                       }),
                                                Texts::textHowManyWorkersToRunTranscriptionConcurrently()));
    form->addRow(Texts::textTemperature(),
                 withInfo(number(1, double(p.wkStartTemperature), false,
                                 [id](double v) {
                                     // The project keeps this value as a float while the setting
                                     // gets the unrounded double, so the two can differ slightly
                                     // in the last digits.
                                     modify(id, [&](RProject& s) { s.wkStartTemperature = float(v); });
                                     SettingsStore::write(SettingsKey::wk_start_temperature, v);
                                 }),
                          Texts::textControlsTheInitialRandomnessOfTheDecodingLoo()));
    form->addRow(Texts::textMaxFallback(),
                 withInfo(number(2, double(p.wkMaxFallbackCount), true,
                                 [id](double v) {
                                     modify(id, [&](RProject& s) { s.wkMaxFallbackCount = qint64(v); });
                                     SettingsStore::write(SettingsKey::wk_max_fallback, qint64(v));
                                 }),
                          Texts::textControlsHowManyTimesTheDecoderWillFallbackTo()));
    // Despite being a token count, this is edited and stored as a double, so a fraction is
    // accepted here.
    form->addRow(Texts::textCheckTokens(),
                 withInfo(number(3, p.wkCompressionCheckTokens, false,
                                 [id](double v) {
                                     modify(id, [&](RProject& s) { s.wkCompressionCheckTokens = v; });
                                     SettingsStore::write(SettingsKey::wk_compression_check_tokens, v);
                                 }),
                          Texts::textAmountOfTokensToUseWhenCheckingForWhetherThe()));
    form->addRow(Texts::textMaxTokens(),
                 withInfo(number(4, double(p.wkMaxTokensPerLoop), true,
                                 [id](double v) {
                                     modify(id, [&](RProject& s) { s.wkMaxTokensPerLoop = qint64(v); });
                                     SettingsStore::write(SettingsKey::wk_max_tokens_per_loop, qint64(v));
                                 }),
                          Texts::textMaximumNumberOfTokensToGeneratePerLoopNcanBe()));
}
