// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/WelcomeWin.h"

#include "models/ModelCataloguePort.h"
#include "models/ModelConfViewModel.h"
#include "models/ModelDBHelper.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Offers a new user a first model to download and follows that download through to a demo, with a
// skip link and, where a locale was passed in, the system recognizer as other ways out.
// startDownload() puts the model into m_currentModel, and refresh(), driven by the catalogue's
// signals, re-reads its record and picks the visible controls by its state. tryDemo() and
// useSystemRecognizer() apply their choice to the projects, announce it through the global view
// model and then close the window.
const QString kTiny = QStringLiteral("ggml-tiny");
const QString kTinyBackup = QStringLiteral("ggml-tiny@slaver");

QLabel* featureRow(QVBoxLayout* column, QWidget* parent, const QString& symbol, const QString& title,
                   const QString& text) {
    auto* row = new QHBoxLayout();
    row->setSpacing(24);
    auto* icon = new QLabel(parent);
    // The symbol is requested in device pixels and scaled into the fixed 32 by 32 label, which
    // keeps it sharp: at a pixel ratio of 2 the requested size is 64.
    icon->setPixmap(MIcons::symbolPixmap(symbol, 32 * parent->devicePixelRatio()));
    icon->setFixedSize(32, 32);
    icon->setScaledContents(true);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(8);
    auto* heading = new QLabel(title, parent);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    auto* description = new QLabel(text, parent);
    description->setWordWrap(true);
    // Disabling the label gives it the style's dimmed text colour; it takes no input that could be
    // lost.
    description->setEnabled(false);
    texts->addWidget(heading);
    texts->addWidget(description);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    column->addLayout(row);
    return heading;
}

// A label that acts on a click over its whole frame.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, std::function<void()> action, QWidget* parent)
        : QLabel(text, parent), m_action(std::move(action)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The release must fall inside the frame, so a press that slides off the label does nothing,
    // as with a button. The check of m_action avoids calling an empty function, which would throw.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};
} // namespace

WelcomeWin::WelcomeWin(ModelConfViewModel& catalogue, GlobalViewModel& global,
                       std::function<void(const QString&)> track, std::optional<QString> systemRecognizerLocale,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_catalogue(catalogue), m_global(global), m_track(std::move(track)),
      m_systemRecognizerLocale(std::move(systemRecognizerLocale)) {
    setObjectName(QStringLiteral("WelcomeWin"));
    setWindowTitle(VelkApp::appDisplayName());
    // Taller than the download alone needs: the offline offers sit below it.
    // A language whose texts wrap to more lines makes it taller still (below).
    constexpr int kWidth = 600;
    constexpr int kLeastHeight = 760;
    // The width is fixed first because the wrapped texts make the height depend on it; the height
    // is computed for this width at the end.
    setFixedWidth(kWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(64, 24, 64, 24);
    column->setSpacing(0);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    auto* appIcon = new QLabel(this);
    appIcon->setPixmap(QApplication::windowIcon().pixmap(44, 44));
    auto* title = new QLabel(QStringLiteral("Quillon V%1").arg(VelkApp::appVersion()), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    title->setFont(titleFont);
    header->addWidget(appIcon);
    header->addWidget(title, 1);
    column->addLayout(header);
    column->addSpacing(44);

    auto* features = new QVBoxLayout();
    features->setSpacing(32);
    featureRow(features, this, QStringLiteral("brain.head.profile"), Texts::textMultipleTranscriptionEngines(),
               Texts::textSupportsWhisperCppWhisperkitFluidaudioAndApp());
    featureRow(features, this, QStringLiteral("waveform.and.mic"), Texts::textRealtimeTranscribe(),
               Texts::textRecordAudioFromMicOrAppsAnd());
    featureRow(features, this, QStringLiteral("play.tv"), Texts::textEmbedPreview(),
               Texts::textEmbedVideoPlayerToPreviewSu());
    featureRow(features, this, QStringLiteral("person.crop.circle.badge.questionmark"), Texts::textDiarization(),
               Texts::textSupportUsePythonPyannoteToo());
    featureRow(features, this, QStringLiteral("list.and.film"), Texts::textSubtitleEditor(),
               Texts::textEditProcessResultSubtitleLi());
    column->addLayout(features);
    column->addSpacing(44);

    auto* prompt = new QHBoxLayout();
    prompt->setSpacing(8);
    auto* promptText =
        new QLabel(QStringLiteral("⚡ ") + Texts::textDownloadTheSmallestWhisperModelToGetStartedQ(), this);
    promptText->setObjectName(QStringLiteral("welcomePrompt"));
    promptText->setEnabled(false);
    // A longer wording wraps instead of being cut at the window's edge.
    promptText->setWordWrap(true);
    promptText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    prompt->addWidget(promptText, 1);
    m_skip = new LinkLabel(
        QStringLiteral("↗ ") + MText::sysSkip(), [this] { skip(); }, this);
    m_skip->setObjectName(QStringLiteral("welcomeSkip"));
    m_skip->setToolTip(Texts::textSkipTheInitialModelDownloadScreenAndGoStraig());
    prompt->addWidget(m_skip);
    column->addLayout(prompt);
    column->addSpacing(24);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("welcomeDownloadBox"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(16, 16, 16, 16);
    boxRow->setSpacing(12);
    auto* modelLabel = new QLabel(MText::sysModel(), box);
    m_source = new QComboBox(box);
    m_source->setObjectName(QStringLiteral("welcomeSource"));
    // The key goes in as item data, which startDownload() reads, so the visible text can change
    // with the language.
    m_source->addItem(MText::sysTiny() + QStringLiteral(" - ") + Int64::localizedSizeText(QStringLiteral("77 MB")),
                      kTiny);
    // The separator takes index 1 and pushes the backup entry to index 2, so the combo box index
    // is not the 0 or 1 that downloadDefaultModel() is given.
    m_source->insertSeparator(1);
    m_source->addItem(MText::sysTiny() + QStringLiteral(" - ") + MText::sysBackup(), kTinyBackup);
    m_download = new QPushButton(MIcons::symbolIcon(QStringLiteral("arrow.down")), MText::sysDownload(), box);
    m_download->setObjectName(QStringLiteral("welcomeDownload"));
    m_download->setDefault(true);
    m_download->setAutoDefault(true);
    connect(m_download, &QPushButton::clicked, this, &WelcomeWin::startDownload);
    m_progress = new QProgressBar(box);
    // Steps of a thousandth match the one decimal of the percent text beside the bar.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(100);
    m_progress->setMaximumHeight(8);
    m_percent = new QLabel(box);
    m_percent->setObjectName(QStringLiteral("welcomePercent"));
    m_tryDemo = new QPushButton(MIcons::symbolIcon(QStringLiteral("checkmark.circle.fill")), Texts::textTryDemo(), box);
    m_tryDemo->setObjectName(QStringLiteral("welcomeTryDemo"));
    connect(m_tryDemo, &QPushButton::clicked, this, &WelcomeWin::tryDemo);
    for (QWidget* w :
         std::initializer_list<QWidget*>{modelLabel, m_source, m_download, m_progress, m_percent, m_tryDemo})
        boxRow->addWidget(w);
    auto* boxLine = new QHBoxLayout();
    boxLine->addStretch();
    boxLine->addWidget(box);
    boxLine->addStretch();
    column->addLayout(boxLine);

    // Without a locale the offer and its button are not built; useSystemRecognizer() tests the
    // same value.
    if (m_systemRecognizerLocale) {
        column->addSpacing(20);
        auto* offer = new QHBoxLayout();
        offer->setSpacing(12);
        auto* offerText =
            new QLabel(QStringLiteral("🎙️ ") + Texts::textNoNetworkNeededTheSystemRecognizerPocketsphi(), this);
        offerText->setWordWrap(true);
        offer->addWidget(offerText, 1);
        m_systemRecognizer = new QPushButton(Texts::textUseTheSystemRecognizer(), this);
        m_systemRecognizer->setObjectName(QStringLiteral("welcomeSystemRecognizer"));
        connect(m_systemRecognizer, &QPushButton::clicked, this, &WelcomeWin::useSystemRecognizer);
        offer->addWidget(m_systemRecognizer, 0, Qt::AlignVCenter);
        column->addLayout(offer);
    }
    column->addSpacing(16);
    m_modelFileHint = new QLabel(Texts::textToAddAWhisperCppModelFileBinYouAlreadyHavePr(), this);
    m_modelFileHint->setObjectName(QStringLiteral("welcomeModelFileHint"));
    m_modelFileHint->setWordWrap(true);
    m_modelFileHint->setEnabled(false);
    column->addWidget(m_modelFileHint);
    column->addStretch(1);
    // Measured after the widgets are in the layout, as the wrapped labels decide the result. A
    // layout that needs 720 pixels gets 760, one that needs 810 gets 810.
    setFixedHeight(std::max(kLeastHeight, column->heightForWidth(kWidth)));

    // Both signals lead to the same refresh(), which reads the state anew, so it does not matter
    // which arrives first or whether both do.
    connect(&m_catalogue, &ModelConfViewModel::changed, this, &WelcomeWin::refresh);
    connect(&m_catalogue, &ModelConfViewModel::downloadEnded, this, &WelcomeWin::refresh);
    refresh();
}

WelcomeWin::~WelcomeWin() {
    LogMan::app().trace(QStringLiteral("-- Welcome Window deinit"));
}

// Takes a fraction, so 0.5 gives "50.0%". The fixed locale keeps the decimal point the same in
// whatever language the interface runs.
QString WelcomeWin::percentText(double fraction) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(fraction * 100, 'f', 1) + QLatin1Char('%');
}

void WelcomeWin::startDownload() {
    // The item data tells the sources apart: "ggml-tiny" gives index 0, "ggml-tiny@slaver" gives
    // 1.
    const bool backup = m_source->currentData().toString().contains(QStringLiteral("slaver"));
    try {
        m_currentModel = m_catalogue.downloadDefaultModel(backup ? 1 : 0);
    } catch (const DomainError& error) {
        // A failed start also drops the model of an earlier attempt, so refresh() finds no state
        // and shows the download button again.
        m_currentModel.reset();
        m_catalogue.port().showInfo(error.localizedDescription());
    }
    refresh();
}

void WelcomeWin::tryDemo() {
    // Guards the dereference below, as there is no model before a download has started.
    if (!m_currentModel)
        return;
    // The projects get their model before the flag is set and the change announced, so listeners
    // find both in place.
    FirstTimeKit::assignModelToProjects(*m_currentModel, m_global.projects);
    m_global.isWelcomeWinDownloadedModel = true;
    emit m_global.changed();
    close();
}

void WelcomeWin::useSystemRecognizer() {
    if (!m_systemRecognizerLocale)
        return;
    // Unlike tryDemo(), this path leaves isWelcomeWinDownloadedModel as it is.
    FirstTimeKit::assignSystemRecognizerToProjects(*m_systemRecognizerLocale, m_global.projects);
    emit m_global.changed();
    close();
}

void WelcomeWin::skip() {
    // The skip is reported when analytics is switched on and a tracker was passed in; the window
    // closes either way.
    if (SettingsStore::read(SettingsKey::enable_analytics) && m_track)
        m_track(QStringLiteral("Welcome Skip"));
    close();
}

void WelcomeWin::refresh() {
    // m_currentModel is a copy whose state and progress go stale, so it is replaced from the store
    // first. If the record is gone, the last copy stays in use.
    if (m_currentModel)
        if (const auto fresh = ObjectStore::object<RModel>(m_currentModel->modelKey))
            m_currentModel = *fresh;
    // Without a model the state is empty and equals neither value below, which leaves the download
    // button as the visible control.
    const std::optional<QNModelState> state = m_currentModel ? std::optional(m_currentModel->state) : std::nullopt;
    const bool downloading = state == QNModelState::downloading;
    const bool downloaded = state == QNModelState::downloaded;
    // A state other than these two brings the button back, so the download can be started again.
    m_download->setVisible(!downloading && !downloaded);
    m_progress->setVisible(downloading);
    m_percent->setVisible(downloading);
    m_tryDemo->setVisible(downloaded);
    if (downloading) {
        // A progress of 0.4567 sets the bar to 457 and the text to "45.7%".
        m_progress->setValue(qRound(m_currentModel->progress * 1000));
        m_percent->setText(percentText(m_currentModel->progress));
    }
    // The first time the model view shows: a user whose language is not
    // English is pointed to translation in the editor.
    if (m_currentModel && !m_hintChecked) {
        // Set before the language is looked at, so the check runs once per window whatever its
        // outcome; later refreshes during the download skip it.
        m_hintChecked = true;
        QString language = QLocale::languageToCode(QLocale().language());
        // The C locale names no real language, so it counts as English, as does a language without
        // a code.
        if (language.isEmpty() || QLocale().language() == QLocale::C)
            language = QStringLiteral("en");
        // A user with "vi" gets the hint and the announcement; with "en" neither happens.
        if (!language.startsWith(QStringLiteral("en"))) {
            m_global.isEditorNeedShowTranslationHint = true;
            emit m_global.changed();
        }
    }
}
