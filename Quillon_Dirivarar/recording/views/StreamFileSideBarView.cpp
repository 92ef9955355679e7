// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamFileSideBarView.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordFilePort.h"
#include "recording/RecordPort.h"
#include "recording/RecordServices.h"
#include "recording/RecordViewModel.h"
#include "recording/views/AppIconViews.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NumberText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Draws one recording file as a sidebar row: icon, age, length, bookmark, and its state or size.
// The row works on its own copy of the record, which reload() renews when the object store reports
// a change to that id; sync() then sets every label from the copy and the hover flag. showAge()
// keeps the age current with a one-shot timer that runs only while the row is visible. After each
// change of text or width, fitToWidth() decides whether the length still has room. Clicks and menu
// actions go out through the file list model and its session.
QLabel* textLabel(int pointSize, QWidget* parent) {
    auto* l = new QLabel(parent);
    QFont font = l->font();
    font.setPointSize(pointSize);
    l->setFont(font);
    return l;
}

} // namespace

// The file is copied, but the list model is held by reference and must outlive the row. The labels
// and the timer must all exist before sync(), which touches each of them.
StreamFileSideBarView::StreamFileSideBarView(const RFile& file, int iconWidth, RecordFileListVM& files,
                                             std::optional<bool> isInMainSidebar, QWidget* parent)
    : QWidget(parent), m_file(file), m_iconWidth(iconWidth), m_files(files), m_isInMainSidebar(isInMainSidebar) {
    setObjectName(QStringLiteral("StreamFileSideBarView"));
    setAttribute(Qt::WA_Hover);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    m_icon = textLabel(14, this);
    m_icon->setFixedSize(m_iconWidth, m_iconWidth);
    m_icon->setAlignment(Qt::AlignCenter);
    m_time = textLabel(12, this);
    m_age = new QTimer(this);
    // Single shot, because the wait differs with the age; showAge() starts it again each time.
    m_age->setSingleShot(true);
    connect(m_age, &QTimer::timeout, this, &StreamFileSideBarView::showAge);
    m_length = textLabel(10, this);
    m_mark = new QLabel(this);
    m_mark->setPixmap(MIcons::symbolPixmap(QStringLiteral("bookmark.fill"), 9, QColor(Qt::yellow)));
    m_status = textLabel(12, this);
    m_status->setObjectName(QStringLiteral("fileStatus"));
    row->addWidget(m_icon);
    row->addWidget(m_time);
    row->addWidget(m_length);
    row->addWidget(m_mark);
    row->addStretch(1);
    row->addWidget(m_status);
    ObjectStore::observe<RFile>(this, [this](const RecordChange& change) {
        for (const QVariantList* keys : {&change.modifications, &change.insertions})
            for (const QVariant& key : *keys)
                if (key.toLongLong() == m_file.id) {
                    // One match is enough: reload() reads the whole record, so the remaining keys
                    // need no look.
                    reload();
                    return;
                }
    });
    sync();
}

// When the store no longer has the record, the last copy stays and is drawn again.
void StreamFileSideBarView::reload() {
    if (auto stored = ObjectStore::object<RFile>(m_file.id))
        m_file = *stored;
    sync();
}

// Up to 86399 seconds the age is given in relative words; from 86400 on, the month, day and
// weekday. A creation time in the future gives a negative age and so also takes the relative form.
QString StreamFileSideBarView::timeText(const QDateTime& created, const QDateTime& now) {
    if (created.secsTo(now) < 24 * 3600)
        return Date::systemRelativeText(created, now);
    return QLocale().toString(created, QStringLiteral("MM-dd ddd"));
}

// Finds the time left until the age passes its next whole second, minute or hour, whichever unit
// fits it. An age of 90500 ms counts in minutes: 90500 % 60000 is 30500, so 29500 ms remain. From
// one day on there is no value, since the text is then a date.
std::optional<int> StreamFileSideBarView::msecsUntilTheTimeTextChanges(const QDateTime& created,
                                                                      const QDateTime& now) {
    // A creation time ahead of the clock counts as age zero, which keeps the remainder from going
    // negative and gives a wait of one second.
    const qint64 age = std::max<qint64>(0, created.msecsTo(now));
    if (age >= 24 * 3600 * 1000LL)
        return std::nullopt;
    const qint64 unit = age < 60 * 1000 ? 1000 : age < 3600 * 1000 ? 60 * 1000 : 3600 * 1000;
    return int(unit - age % unit);
}

// The text is set even on a hidden row, because the width calculations measure it; only the timer
// depends on visibility.
void StreamFileSideBarView::showAge() {
    const QDateTime now = QDateTime::currentDateTime();
    m_time->setText(timeText(m_file.createTime, now));
    if (!isVisible())
        return;
    if (const std::optional<int> wait = msecsUntilTheTimeTextChanges(m_file.createTime, now))
        m_age->start(*wait + 1);
    else
        m_age->stop();
}

// The widget already counts as visible when this event arrives, so showAge() both renews a text
// that went stale while hidden and starts the timer again.
void StreamFileSideBarView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showAge();
}

void StreamFileSideBarView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_age->stop();
}

// Sets the row anew from m_file and m_isHovered. The order matters at the end: fitToWidth()
// measures the labels, so it must follow every text change.
void StreamFileSideBarView::sync() {
    m_icon->clear();
    m_icon->setText(QString());
    // Stays empty when the icon is an app's pixmap or an emoji, and for appMic, which leaves the
    // icon blank.
    QString symbol;
    switch (m_file.source) {
    case StreamSource::app:
        if (m_file.appId) {
            m_icon->setPixmap(appIconPixmap(*m_file.appId, m_iconWidth));
        } else if (m_file.video) {
            m_icon->setText(QStringLiteral(u"🖥️"));
        } else {
            symbol = QStringLiteral("beats.headphones");
        }
        break;
    case StreamSource::mic:
        symbol = QStringLiteral("mic");
        break;
    case StreamSource::merge:
        symbol = QStringLiteral("rectangle.3.group.bubble.left");
        break;
    case StreamSource::appMic:
        break;
    case StreamSource::pureAudio:
        symbol = QStringLiteral("waveform.and.mic");
        break;
    }
    if (!symbol.isEmpty())
        m_icon->setPixmap(MIcons::symbolPixmap(symbol, 14));
    m_icon->setAccessibleName(symbol);

    const QString hover = m_isHovered ? QStringLiteral("color: #1e6fd9;") : QString();
    showAge();
    m_time->setToolTip(QStringLiteral("ID:%1 %2").arg(m_file.id).arg(Date::monthDayTimeText(m_file.createTime)));
    m_time->setStyleSheet(hover);
    // Only a first setting: fitToWidth() has the last word and may hide the length again.
    m_length->setVisible(m_file.state == RFileState::inited);
    m_length->setText(Double::abbreviatedTimeText(double(m_file.audioLen / 1000)));
    m_length->setStyleSheet(hover);
    if (!m_isHovered)
        m_length->setForegroundRole(QPalette::PlaceholderText);
    m_mark->setVisible(m_file.marked);
    switch (m_file.state) {
    case RFileState::recording:
        m_status->setText(QStringLiteral(u"⏺ ") + Texts::textRecording());
        // Red stays under the pointer as well; only the file size takes the hover colour.
        m_status->setStyleSheet(QStringLiteral("color: red;"));
        break;
    case RFileState::merging:
    case RFileState::micAppMerging:
    case RFileState::compressing:
        m_status->setText(QStringLiteral(u"⏳ ") + Texts::textMerging());
        m_status->setStyleSheet(QString());
        break;
    case RFileState::inited:
    case RFileState::playing:
    case RFileState::pause:
        m_status->setText(Int64::fileSizeText(m_file.fileSize));
        m_status->setStyleSheet(hover);
        break;
    }
    // The state's text sets how narrow the row can be.
    updateGeometry();
    fitToWidth();
}

// Leaves the length out on purpose, as it is the label that gives way when the row gets narrow.
// Counting it would keep the row from ever shrinking far enough to hide it.
QSize StreamFileSideBarView::minimumSizeHint() const {
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    // A layout reports -1 when it has no single spacing to give, which must not reduce the sum.
    const int spacing = std::max(0, layout()->spacing());
    int width = margins.left() + margins.right() + m_icon->minimumWidth() + spacing + m_time->sizeHint().width() +
                spacing + m_status->sizeHint().width();
    if (m_file.marked)
        width += spacing + m_mark->sizeHint().width();
    return {width, QWidget::minimumSizeHint().height()};
}

void StreamFileSideBarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitToWidth();
}

// Shows the length only in the inited state and only if it fits beside the rest. With a minimum of
// 142, a spacing of 6 and a length of 30, the row must be at least 178 wide. Hiding the length
// does not alter the minimum, so the result cannot swing back and forth.
void StreamFileSideBarView::fitToWidth() {
    const int spacing = std::max(0, layout()->spacing());
    const int base = minimumSizeHint().width();
    const bool lengthWanted = m_file.state == RFileState::inited;
    m_length->setVisible(lengthWanted && base + spacing + m_length->sizeHint().width() <= width());
}

// Only a file in the inited state is previewed; other states show an error. Without a path, or
// without a file port, the click does nothing.
void StreamFileSideBarView::click() {
    if (m_file.state != RFileState::inited) {
        m_files.session().services().port.showError(Texts::textTheCurrentStateFileCannotBeOpened());
        return;
    }
    const std::optional<QString> path = RecordFileListVM::filePath(m_file);
    if (!path)
        return;
    if (RecordFilePort* port = m_files.session().services().files)
        port->preview(*path);
}

void StreamFileSideBarView::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the row cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QWidget::mouseReleaseEvent(event);
}

// Builds the menu for the file as it is now. The actions capture a copy of the file and the
// model's pointer, never the row, so they still work if the row is destroyed before they run.
QMenu* StreamFileSideBarView::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    const RFile file = m_file;
    RecordFileListVM* files = &m_files;
    const bool inited = file.state == RFileState::inited;
    const auto add = [menu](const QString& name, const QString& symbol, const QString& text,
                            std::function<void()> run) {
        QAction* item = menu->addAction(MIcons::symbolIcon(symbol), text);
        item->setObjectName(name);
        // The action runs from the event loop with the application as its context, so it is not
        // cancelled when the menu deletes itself on closing.
        QObject::connect(item, &QAction::triggered, menu, [run = std::move(run)] { QTimer::singleShot(0, qApp, run); });
        return item;
    };
    add(QStringLiteral("fileViewText"), QStringLiteral("doc.plaintext"), Texts::textViewText(), [files, file] {
        files->viewFileText(file);
    })->setToolTip(Texts::textIfYouWantToCustomizeTheExportTextFormatPleas());
    // Without a given answer the window's class name decides. It is asked when the menu is made,
    // since the row may not be in its final window at construction. Renaming that window class
    // means changing this string.
    const bool inMainSidebar = m_isInMainSidebar.value_or(!window()->inherits("StreamProjectEditorWin"));
    if (!inMainSidebar)
        add(QStringLiteral("fileViewRows"), QStringLiteral("list.and.film"), Texts::textViewSubtitles(),
            [files, file] { files->showFileRows(file); });
    if (inited) {
        add(QStringLiteral("fileConvert"), QStringLiteral("square.and.arrow.up.on.square"),
            Texts::textConvertToProject(), [files, file] { files->convertFileToProject(file); });
        menu->addSeparator();
        add(QStringLiteral("fileReveal"), QStringLiteral("doc.text.viewfinder"), Texts::textShowInFileManager(),
            [files, file] { files->revealFile(file); });
        add(QStringLiteral("fileSave"), QStringLiteral("square.and.arrow.down"), Texts::textSaveToFile(),
            [files, file] { files->saveFile(file); });
    }
    add(QStringLiteral("fileMark"), QStringLiteral("bookmark"), Texts::textMark(), [file] {
        try {
            // Nothing is redrawn here: the store's change notice brings the new mark back through
            // reload(). A failed write is caught, logged and shown, so that no exception escapes
            // into the event loop.
            ObjectStore::write([&](WriteTxn& t) { RecordFileListVM::toggleMarked(t, file); });
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("the mark of a recording could not be stored: ") +
                                QString::fromUtf8(e.what()));
            MacOSKit::showError(StoreFailure::reason(e));
        }
    });
    menu->addSeparator();
    if (inited)
        add(QStringLiteral("fileDelete"), QStringLiteral("trash"), MText::sysDelete(),
            [files, file] { files->confirmDeleteFile(file); });
    return menu;
}

// popup() returns at once, so the menu must live on the heap and delete itself when it closes.
void StreamFileSideBarView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Hover changes only colours, yet goes through the full sync() so that the state's own colour
// rules apply.
void StreamFileSideBarView::enterEvent(QEnterEvent* event) {
    m_isHovered = true;
    sync();
    QWidget::enterEvent(event);
}

void StreamFileSideBarView::leaveEvent(QEvent* event) {
    m_isHovered = false;
    sync();
    QWidget::leaveEvent(event);
}
