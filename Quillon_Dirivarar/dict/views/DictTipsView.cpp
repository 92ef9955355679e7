// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictTipsView.h"

#include "dict/DictConfViewModel.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The title-2 size against the body text's, as the platform's type scale has it.
constexpr double kDictTipsHeadingScale = 17.0 / 13.0;

// One block of the page: symbol and heading share a label, and each string in lines becomes a
// label of its own. The dash before a line is added by the constructor, so the texts come without
// it.
struct DictTipsSection {
    QString symbol;
    QString heading;
    QStringList lines;
};

// The order carries meaning: the constructor puts the picture into the block at index 3, here
// import and export, and numbers the heading names by position. A block inserted before it needs
// that index changed too.
QList<DictTipsSection> dictTipsSections() {
    return {
        {QStringLiteral("📙"),
         Texts::textUseAsATranslationDictionary(),
         {Texts::textForFrequentlyUsedTranslationsYouCanAddThemTo(),
          Texts::textYouCanQuicklyAddTranslationsToTheDictionaryB()}},
        {QStringLiteral("🔬"),
         Texts::textTranscriptionTextCorrection(),
         {Texts::textIfTheTranscriptionFrequentlyMisrecognizesCer(),
          Texts::textNamesOfCharactersSkillsOrPlacesThatFrequentl()}},
        {QStringLiteral("🎯"),
         Texts::textInvocationMethod(),
         {Texts::textEnableAutomaticTranslationInTheAutomationMod(),
          Texts::textEnableTheDictionaryFeatureInTheAutomationMod(),
          Texts::textAfterTranscriptionUseTheDictionaryFeatureInT()}},
        {QStringLiteral("⬇️"),
         Texts::textImportExport(),
         {Texts::textYouCanUseTheImportAndExportFunctionsAsABacku(),
          Texts::textYouCanEditDictionaryEntriesInASpreadsheetUsi(),
          Texts::textWhenEditingInASpreadsheetYouOnlyNeedToFillIn()}},
        {QStringLiteral("✨"),
         MText::sysOther(),
         {Texts::textAfterEachSuccessfulReplacementABookMarkerWil(),
          Texts::textForEnglishReplacementsYouShouldSelectTheWhol(),
          Texts::textDictionaryGroupsCanHaveCustomNamesFirstSwitc(),
          Texts::textYouCanAskChatgptHowToWriteTheNecessaryReplac(),
          Texts::textUseYToApplyTheDefaultDictionaryToTheSelected(),
          Texts::textTheRightClickMenuInTheDictionaryEditorProvid()}},
    };
}

QLabel* dictTipsText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps characters such as < from being read as markup. Wrapping is needed because
    // the page has no horizontal scroll bar.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The picture scaled to the width, its corners rounded.
QPixmap dictTipsRounded(const QString& resource, int width, qreal radius, qreal ratio) {
    QPixmap source(resource);
    // A missing picture gives an empty pixmap, so the label shows nothing and the page is still
    // built.
    if (source.isNull())
        return {};
    // The height follows the picture's proportions: 600 by 400 at width 300 gives 200. The lower
    // bound of 1 rules out a division by zero.
    const QSize size(width, qRound(double(width) * source.height() / std::max(1, source.width())));
    // The pixmap is allocated in device pixels but painted in logical ones. At ratio 2, a size of
    // 300 by 200 gets 600 by 400 pixels, and the ratio must be set before the painter starts for
    // the coordinates below to fit.
    QPixmap out(size * ratio);
    out.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, and the corners outside the clip are never painted.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(QPoint(0, 0), size), source);
    return out;
}

} // namespace

DictTipsView::DictTipsView(DictConfViewModel& vm, double sectionBottom, QWidget* parent)
    : QScrollArea(parent), m_vm(vm), m_source(pictureResource()), m_opener([](const QUrl& url) {
          // openPicture passes the URL of a local file, and URL::open is given its plain path.
          URL::open(url.toLocalFile());
          return true;
      }) {
    setObjectName(QStringLiteral("dictTips"));
    // The page takes on the width of the visible area, which is what makes the labels wrap instead
    // of running out of sight.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(16);
    column->setContentsMargins(20, 20, 20, 20);

    const QList<DictTipsSection> sections = dictTipsSections();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const DictTipsSection& section = sections.at(i);
        auto* block = new QWidget(page);
        auto* blockColumn = new QVBoxLayout(block);
        // Later blocks add 20 to the column's spacing of 16, so 36 separates them; the first adds
        // 8 to the page margin of 20.
        blockColumn->setContentsMargins(0, i == 0 ? 8 : 20, 0, 0);
        blockColumn->setSpacing(0);
        auto* heading = dictTipsText(section.symbol + u' ' + section.heading, block);
        heading->setObjectName(QStringLiteral("dictTipsHeading%1").arg(i + 1));
        QFont font = heading->font();
        font.setBold(true);
        // A body font of 10 points gives a heading of about 13.1.
        font.setPointSizeF(font.pointSizeF() * kDictTipsHeadingScale);
        heading->setFont(font);
        blockColumn->addWidget(heading);
        blockColumn->addSpacing(qRound(sectionBottom));
        auto* lines = new QVBoxLayout;
        lines->setSpacing(6);
        for (const QString& line : section.lines) {
            auto* label = dictTipsText(QStringLiteral("- ") + line, block);
            label->setObjectName(QStringLiteral("dictTipsLine"));
            UiColors::setThemedTextColor(label, &UiColors::secondaryLabel);
            lines->addWidget(label);
        }
        if (i == 3) {
            m_picture = new QLabel(block);
            m_picture->setObjectName(QStringLiteral("dictTipsPicture"));
            // The picture is drawn once, from the source set at construction. A later
            // setPictureSource changes only what openPicture copies, not what is seen here.
            m_picture->setPixmap(dictTipsRounded(m_source, kPictureWidth, kPictureRadius, devicePixelRatioF()));
            m_picture->setCursor(Qt::PointingHandCursor);
            // A QLabel has no clicked signal, so the mouse events are caught in eventFilter.
            m_picture->installEventFilter(this);
            lines->addWidget(m_picture, 0, Qt::AlignLeft);
        }
        blockColumn->addLayout(lines);
        column->addWidget(block);
    }
    // The scroll area takes ownership of the page, and needs its layout in place before this call.
    setWidget(page);
}

QString DictTipsView::pictureResource() {
    return QStringLiteral(":/dict/dictimport.webp");
}

bool DictTipsView::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, since only mouse events may be read as
    // QMouseEvent. Other buttons and other events go on to the base class.
    if (watched == m_picture &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The press is taken too, so the click belongs to the picture alone.
        if (event->type() == QEvent::MouseButtonRelease)
            openPicture();
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

// Each step that fails ends the method with false, and the opener runs only after the copy has
// been written.
bool DictTipsView::openPicture() {
    QFile source(m_source);
    if (!source.exists() || !source.open(QIODevice::ReadOnly))
        return false;
    // Another program cannot read inside our resources: it gets a copy in our cache folder.
    const QString folder = VelkApp::cachesURL();
    if (folder.isEmpty() || !VelkApp::makePath(folder))
        return false;
    // The name is fixed, so another click writes to the same file and copies do not pile up.
    const QString path = QDir(folder).filePath(QStringLiteral("dictimport.webp"));
    // Here a result that tests as true means failure, the reverse of the checks above.
    if (FileWrite::write(path, source.readAll()))
        return false;
    // setOpener accepts an empty function, and calling one would throw, hence the test first.
    return m_opener && m_opener(QUrl::fromLocalFile(path));
}
