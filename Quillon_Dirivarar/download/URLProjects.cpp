// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/URLProjects.h"

#include "data/RMediaFormat.h"
#include "download/ClickSelection.h"
#include "download/UniTexts.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/MSysKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace OnlineMedia {

namespace {

// What a site's icon or page may weigh before its fetch is given up.
constexpr qint64 maxIconBytes = 512 * 1024;
// Twice the icon limit, since a whole page must fit before its link tags are searched.
constexpr qint64 maxPageBytes = 1024 * 1024;
// Counts time without any transfer, not the whole request: a slow reply that keeps bringing bytes
// may take longer than these 15 seconds.
constexpr int fetchTimeoutMs = 15000;

// The host is required too, so an address with the right scheme but nothing after the slashes is
// refused.
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// One GET over the shared manager, given up once it brings more than `cap`
// bytes; `done` gets the body, or none for any failure.
void fetchCapped(QNetworkAccessManager& network, const QUrl& url, qint64 cap, QObject* context,
                 std::function<void(std::optional<QByteArray>)> done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(fetchTimeoutMs);
    // Redirects are followed from http to https but not back from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // Shared by both handlers below, so the one for the end knows that the limit was the reason.
    auto over = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap, over](qint64 received, qint64 total) {
        // An announced size over the limit stops the fetch early. Without an announced size the
        // total is -1, and only the received bytes count.
        if (received > cap || total > cap) {
            *over = true;
            // Aborting makes the reply emit finished, so the handler below reports this case too.
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, over, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only status 200 passes; other success codes such as 204 count as a failure, as does a
        // reply without a status, which reads as 0.
        if (*over || reply->error() != QNetworkReply::NoError || status != 200) {
            done(std::nullopt);
            return;
        }
        done(reply->readAll());
    });
}

// The icon named by a page's <link rel="icon"> (or "shortcut icon",
// "apple-touch-icon"), resolved against the page; none when there is none.
std::optional<QUrl> pageIconLink(const QByteArray& page, const QUrl& base) {
    static const QRegularExpression link(QStringLiteral("<link\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rel(QStringLiteral("\\brel\\s*=\\s*[\"']?([^\"'>]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(QStringLiteral("\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(page);
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString tag = it.next().captured(0);
        const QString kinds = rel.match(tag).captured(1).toLower();
        // The word "icon" must stand alone, so "shortcut icon" counts and "mask-icon" doesn't. The
        // touch icon is searched as part of the text, which also takes names that only begin with
        // it.
        if (!kinds.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("icon")) &&
            !kinds.contains(QLatin1String("apple-touch-icon")))
            continue;
        const QRegularExpressionMatch m = href.match(tag);
        if (!m.hasMatch())
            continue;
        // At most one of the three groups (double quotes, single quotes, no quotes) holds text, so
        // joining them gives the value.
        const QString value = m.captured(1) + m.captured(2) + m.captured(3);
        const QUrl icon = base.resolved(QUrl(value.trimmed()));
        // A link that isn't a web address, such as an embedded data address, is passed over and
        // the search goes on with the next tag.
        if (isWebAddress(icon))
            return icon;
    }
    return std::nullopt;
}

// Decodes the bytes as a picture and writes it as PNG: only a decoded
// picture reaches the disk. False when the bytes are no picture.
bool storeIcon(const QByteArray& bytes, const QString& path) {
    QImage image;
    // A server may answer an icon request with an HTML page; its bytes fail here and the caller
    // tries the next source.
    if (!image.loadFromData(bytes) || image.isNull())
        return false;
    FileWrite::Writer file(path);
    if (!file.open())
        return false;
    QImageWriter writer(&file.device(), "png");
    writer.setQuality(100);
    if (!writer.write(image))
        return false;
    // Reached only once the whole picture has been encoded; the earlier returns leave the file
    // uncommitted.
    return file.commit();
}

} // namespace

// Keeps a to z, 0 to 9 and "-" of the lower-cased host, so no dot or path separator gets into the
// name: "A-1.tv" becomes "a-1tv.png". When nothing is left the result is empty, and checkFavicon()
// then looks for no icon.
QString favIconFileName(const QString& host) {
    QString name;
    for (const QChar c : host.toLower())
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            c == QLatin1Char('-'))
            name.append(c);
    return name.isEmpty() ? QString() : name + QStringLiteral(".png");
}

QList<QUrl> extractURLs(const QString& text) {
    // The link finder: http and https addresses up to a blank, a quote or a
    // bracket; punctuation that ends a sentence is not part of the address.
    static const QRegularExpression link(QStringLiteral("\\bhttps?://[^\\s<>\"'`(){}\\[\\]]+"),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> found;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        QString candidate = it.next().captured(0);
        // Repeats until another character ends the address, so a closing "?!" loses both marks.
        while (!candidate.isEmpty() && QStringLiteral(".,;:!?").contains(candidate.back()))
            candidate.chop(1);
        const QUrl url(candidate, QUrl::TolerantMode);
        if (!isWebAddress(url))
            continue;
        LogMan::app().info(QStringLiteral("extracted url: ") + url.toString(QUrl::FullyEncoded));
        found.append(url);
    }
    return found;
}

void tapSelectProjectRow(MSort<RProject>& sort, const RProject& clicked, QSet<QString>& selection,
                         const QList<RProject>& rows, const QList<RProject>& selected) {
    ClickSelection::tapSelect(sort, clicked, selection, rows, selected, [](const RProject& p) { return p.projectId; });
}

URLProjects::URLProjects(URLProjectsPort port, QObject* parent) : QObject(parent), m_port(std::move(port)) {}

// The running task is deleted here, while the members its callback uses still exist, instead of
// later by the QObject parent. If the task is already gone the pointer is null and the delete does
// nothing.
URLProjects::~URLProjects() {
    delete m_task.data();
}

// Changes only the object it is given; startOrQueueURLProject() passes it to modify, which applies
// it to the stored row.
void URLProjects::markURLProjectQueued(RProject& project) {
    project.urlState = URLProjectState::queued;
}

void URLProjects::markURLProjectInited(RProject& project) {
    project.urlState = URLProjectState::inited;
}

// Repeated addresses are dropped with the first place kept, then the rest are added in text order.
// A text without an address gives only a notice.
void URLProjects::addURLProjectsFromText(const QString& text) {
    // An address typed or pasted twice in one text is one project.
    QList<QUrl> found;
    for (const QUrl& address : extractURLs(text))
        if (!found.contains(address))
            found.append(address);
    if (found.isEmpty()) {
        if (m_port.showToast)
            m_port.showToast(QStringLiteral("⚠️ ") + UniTexts::textPleaseEnterAValidUrl());
        return;
    }
    addURLProjects(found);
}

// Titles belong to addresses by position, and a shorter title list leaves the remaining projects
// without one. The result holds only the projects that were made; refused addresses and playlists
// are left out.
QList<RProject> URLProjects::addURLProjects(const QList<QUrl>& addresses, const QStringList& titles,
                                            const std::optional<QString>& preset) {
    QStringList shown;
    for (const QUrl& a : addresses)
        shown.append(a.toDisplayString(QUrl::RemoveUserInfo));
    LogMan::app().info(QStringLiteral("add url project: [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']'));
    QList<RProject> created;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const std::optional<QString> title = i < titles.size() ? std::optional<QString>(titles.at(i)) : std::nullopt;
        if (const auto p = addURLProject(addresses.at(i), title, preset))
            created.append(*p);
    }
    // When nothing was made the user's selection stays as it is.
    if (created.isEmpty())
        return created;
    QSet<QString> selection = m_port.selection ? m_port.selection() : QSet<QString>();
    // Read after the loop, because each added project asks for a reload of the list; the tap below
    // works on rows that can include the new ones.
    const QList<RProject> rows = m_port.sortedProjects ? m_port.sortedProjects() : QList<RProject>();
    QList<RProject> selected;
    for (const RProject& p : rows)
        if (selection.contains(p.projectId))
            selected.append(p);
    // Selects the first new project the way a click on its row would, through the same selection
    // rules.
    tapSelectProjectRow(mSort, created.first(), selection, rows, selected);
    if (m_port.setSelection)
        m_port.setSelection(selection);
    return created;
}

// Gives no project when the address is refused or leads to a playlist. Otherwise the row is
// inserted, the list reloaded and the turn started or queued, in that order.
std::optional<RProject> URLProjects::addURLProject(const QUrl& address, const std::optional<QString>& title,
                                                   const std::optional<QString>& preset) {
    // Whatever the source (typed text, a drop, an open event, a second
    // launch, a playlist), only http and https addresses become projects.
    if (const auto refusal = UniYT::addressRefusal(address.toString(QUrl::FullyEncoded))) {
        LogMan::app().warn(QStringLiteral("url refused: ") + address.toDisplayString(QUrl::RemoveUserInfo));
        if (m_port.showToast)
            m_port.showToast(QStringLiteral("⚠️ ") + *refusal);
        return std::nullopt;
    }
    const QString text = address.toString();
    // Both parts must occur somewhere in the address; such an address opens the playlist window
    // and adds no project itself.
    if (text.contains(QLatin1String("/playlist")) && text.contains(QLatin1String("tube"))) {
        if (m_port.openPlaylistWindow) {
            // Opened from the event loop, so the present call, which may be adding further
            // addresses, ends first.
            QTimer::singleShot(0, this, [this, address] { m_port.openPlaylistWindow(address); });
        } else if (m_port.showToast) {
            m_port.showToast(QStringLiteral("⚠️ ") + UniTexts::textPlaylistsCannotBeAddedYet());
        }
        return std::nullopt;
    }
    const RProject p = ProjectDBHelper::insertURLProject(m_port.newProjects, address, title, preset);
    LogMan::app().info(QStringLiteral("added url project ") + text);
    if (m_port.reloadProjects)
        m_port.reloadProjects();
    startOrQueueURLProject(p);
    // Starting or queueing may have changed the stored row, so it is read again; `p` serves only
    // if the row can't be found.
    return ObjectStore::object<RProject>(p.projectId).value_or(p);
}

// One turn runs at a time, and m_task marks it as taken. A queued project waits until
// startNextQueuedURLProject() reaches it.
void URLProjects::startOrQueueURLProject(const RProject& project) {
    if (!m_task) {
        startURLProjectDownload(project);
        return;
    }
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(project.projectId, markURLProjectQueued); });
}

void URLProjects::markError(const QString& projectId, const QString& message) {
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) {
            p.urlState = URLProjectState::error;
            p.errMsg = message;
        });
    });
    // Comes after the write, since tellFailure() reads the state and message back from the store.
    tellFailure(projectId);
}

// The row's warning icon keeps the reason; the person is told at once too,
// with the project's name.
void URLProjects::tellFailure(const QString& projectId) {
    // Called after every turn that brought no file, so pauses and finished information readings
    // arrive here too; only the error state raises an alert.
    const auto p = ObjectStore::object<RProject>(projectId);
    if (!p || p->urlState != URLProjectState::error || !m_port.showAlert)
        return;
    const QString name = p->fileName.isEmpty() ? p->url : p->fileName;
    m_port.showAlert(name + QStringLiteral(": ") + p->errMsg.value_or(MText::sysNoMessage()));
}

// True means that a turn has been set up and m_task is taken. False means that the reason is
// stored on the project and m_task is unchanged, which lets the queue try the next project.
bool URLProjects::startURLProjectDownload(const RProject& listed) {
    // The list's copy may be out of date, so the stored row is preferred.
    const RProject project = ObjectStore::object<RProject>(listed.projectId).value_or(listed);
    // A start that cannot go ahead leaves its reason on the project, so the
    // list shows it and the queue goes on to the next one.
    // The stored address may hold its escapes undone ("My Clip.mp4").
    const QUrl address(project.url, QUrl::TolerantMode);
    if (const auto refusal = UniYT::addressRefusal(address.toString(QUrl::FullyEncoded))) {
        markError(project.projectId, *refusal);
        return false;
    }
    const QString folder = UniYT::expandTilde(project.urlSaveFolder.trimmed());
    const QFileInfo folderInfo(folder);
    // The folder must be absolute and either exist or be creatable. An ordinary file at that path
    // makes it unusable.
    const bool usable = !folder.isEmpty() && QDir::isAbsolutePath(folder) &&
                        (folderInfo.isDir() || (!folderInfo.exists() && VelkApp::makePath(folder)));
    if (!usable) {
        LogMan::download().error(QStringLiteral("save to folder invalid ") + project.urlSaveFolder);
        markError(project.projectId,
                  UniTexts::textTheSaveFolderCannotBeUsed() + QStringLiteral(": ") + project.urlSaveFolder);
        return false;
    }
    std::optional<YTVideoFormat> format;
    // No chosen format is normal before the information has been read; the task then starts
    // without one. A chosen format whose row is missing ends the start with an error.
    if (!project.urlStreamDownId.isEmpty()) {
        const auto row =
            ObjectStore::first<RMediaFormat>(Query()
                                                 .where(QStringLiteral("projectId"), project.projectId)
                                                 .where(QStringLiteral("downId"), project.urlStreamDownId));
        if (!row) {
            LogMan::download().error(UniTexts::textPleaseSelectDownloadFormat());
            markError(project.projectId, UniTexts::textPleaseSelectDownloadFormat());
            return false;
        }
        format = YTVideoFormat::fromMediaFormat(*row);
    }
    DownTaskServices services = m_port.task;
    auto* task = new ProjectDownTask(project, address, services, this);
    task->downFormat = format;
    for (const RMediaFormat& row :
         ObjectStore::objects<RMediaFormat>(Query()
                                                .where(QStringLiteral("projectId"), project.projectId)
                                                .where(QStringLiteral("state"), RStreamState::active)))
        task->formats.append(YTVideoFormat::fromMediaFormat(row));
    // Set before the timer fires, so a project added in between is queued and doesn't start a
    // second turn.
    m_task = task;
    // The task is the timer's context, so the call is dropped if the task is deleted first.
    QTimer::singleShot(0, task, [this, address] { runTurn(address); });
    return true;
}

void URLProjects::runTurn(const QUrl& address) {
    ProjectDownTask* task = m_task;
    if (!task)
        return;
    // The machine stays awake for the whole turn, icon check included.
    if (m_port.sleepPrevention)
        m_port.sleepPrevention->startUnsleepActivity();
    // Only sets the icon check going; its fetches answer later and the task doesn't wait for them.
    if (const auto p = ObjectStore::object<RProject>(task->projectId))
        checkFavicon(*p, address);
    task->run([this, task](bool downloaded) {
        // A pause still at "stopping" is settled first, so the project has its final state before
        // the next project is looked for.
        task->settleStopping();
        if (downloaded)
            ++justDownloadedFile;
        else
            tellFailure(task->projectId);
        // Cleared first, the next start after.
        if (m_task == task)
            m_task = nullptr;
        // The task is still inside its own callback here, so it is deleted from the event loop.
        task->deleteLater();
        LogMan::app().trace(QStringLiteral("download set to nil"));
        // The queue goes on after a short delay, when m_task is already free; otherwise the next
        // call would return at once.
        QTimer::singleShot(nextTurnDelayMs, this, &URLProjects::startNextQueuedURLProject);
        // Pairs with the start at the head of the turn, whatever the outcome was.
        if (m_port.sleepPrevention)
            m_port.sleepPrevention->stopUnsleepActivity();
    });
}

// Goes through the list in its shown order and starts the first queued project that can start.
// When none is left the run ends: the sound is played if it is due, the counter is cleared and the
// signal sent.
void URLProjects::startNextQueuedURLProject() {
    if (m_task)
        return; // a start meanwhile runs its own turn
    const QList<RProject> rows = m_port.sortedProjects ? m_port.sortedProjects() : QList<RProject>();
    for (const RProject& listed : rows) {
        // State is taken from the store, because starts earlier in this loop may have changed rows
        // since the list was read.
        const auto p = ObjectStore::object<RProject>(listed.projectId);
        if (!p || p->urlState != URLProjectState::queued)
            continue;
        if (m_port.setSelection)
            m_port.setSelection({p->projectId});
        // Setting the selection calls into the application, which may have started a turn; this
        // project then stays queued for later.
        if (m_task) {
            startOrQueueURLProject(*p);
            return;
        }
        // A queued project that cannot start is marked error; the next one goes.
        if (startURLProjectDownload(*p))
            return;
    }
    LogMan::app().info(QStringLiteral("no next queued url project, Run thread exit."));
    // The sound needs at least one finished file since the last end of the queue. A run of
    // failures or pauses ends silently.
    if (justDownloadedFile > 0) {
        if (SettingsStore::read(SettingsKey::play_sound_on_finish) && m_port.playDoneSound)
            m_port.playDoneSound();
        justDownloadedFile = 0;
    }
    emit queueRunEnded();
}

void URLProjects::pauseURLProject(const RProject& project) {
    LogMan::app().info(QStringLiteral("pause download project ") + project.projectId);
    // Only the project's own turn stops; a queued project leaves the queue.
    if (m_task && m_task->projectId == project.projectId) {
        // The task writes the paused state itself once its step has stopped, so nothing more is
        // written here.
        m_task->cancel();
        return;
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            // The project returns to the state that fits its progress: paused once its information
            // is read, else as newly added. Projects in other states aren't touched.
            if (p.urlState == URLProjectState::queued)
                p.urlState = p.urlInfoParsed ? URLProjectState::pause : URLProjectState::inited;
        });
    });
}

// Looks for the site's icon in three steps: the file already stored, then /favicon.ico, then the
// icon named by the page. The project is marked only when a picture file is there; a failure is
// logged and doesn't disturb the download.
void URLProjects::checkFavicon(const RProject& project, const QUrl& address) {
    if (m_port.favIconsFolder.isEmpty())
        return;
    VelkApp::makePath(m_port.favIconsFolder);
    const QString name = favIconFileName(address.host());
    if (name.isEmpty())
        return;
    const QString path = QDir(m_port.favIconsFolder).filePath(name);
    const QString projectId = project.projectId;
    // Holds just the project's id, since it may run long after this method has returned.
    auto mark = [projectId] {
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProject>(projectId, [](RProject& p) { p.urlFavIcon = true; }); });
    };
    // The name depends on the host alone, so later projects of the same site use the stored file
    // without a fetch.
    if (QFileInfo::exists(path)) {
        LogMan::app().info(QStringLiteral("fav icon already exist"));
        mark();
        return;
    }
    if (!m_port.network)
        return;
    LogMan::app().info(QStringLiteral("fav icon not exist. download now"));
    QNetworkAccessManager& network = *m_port.network;
    // Built from scheme, host and port alone, so path, query and user name of the address aren't
    // sent with the icon request. Without a port in the address it is -1, which leaves the port
    // unset.
    QUrl origin;
    origin.setScheme(address.scheme());
    origin.setHost(address.host());
    origin.setPort(address.port());
    const QUrl iconUrl = origin.resolved(QUrl(QStringLiteral("/favicon.ico")));
    auto stored = [path, mark](const QUrl& from) {
        LogMan::app().info(QStringLiteral("url favicon: ") + from.toString() + QStringLiteral(" -> ") +
                           QUrl::fromLocalFile(path).toString());
        mark();
    };
    auto failed = [] { LogMan::app().error(QStringLiteral("the site's icon could not be fetched")); };
    QPointer<URLProjects> self(this);
    fetchCapped(network, iconUrl, maxIconBytes, this, [=, &network](std::optional<QByteArray> bytes) {
        // The bytes must also decode as a picture; an answer with status 200 that holds something
        // else leads on to the page.
        if (bytes && storeIcon(*bytes, path))
            return stored(iconUrl);
        if (!self)
            return;
        // Else the icon the page names.
        fetchCapped(network, address, maxPageBytes, self, [=, &network](std::optional<QByteArray> page) {
            // A page that failed to load and a page without an icon link are treated alike: both
            // end the search.
            const auto link = page ? pageIconLink(*page, address) : std::nullopt;
            if (!link || !self)
                return failed();
            // The last try, with the icon's size limit again; there is no further source after it.
            fetchCapped(network, *link, maxIconBytes, self, [=](std::optional<QByteArray> icon) {
                if (icon && storeIcon(*icon, path))
                    return stored(*link);
                failed();
            });
        });
    });
}

// Sends title and description as two separate requests. Each reply changes only its own field, so
// they may come back in either order.
void URLProjects::translateURLProjectInfo(const RProject& listed) {
    const RProject project = ObjectStore::object<RProject>(listed.projectId).value_or(listed);
    const QString projectId = project.projectId;
    auto ask = [this, projectId](const QString& text, bool isTitle) {
        if (!m_port.translateText)
            return;
        auto reply = [this, projectId, isTitle](std::optional<QString> translated, std::optional<QString> error) {
            // An error goes before a translation: when both are given, the text isn't stored.
            if (error) {
                if (m_port.showAlert)
                    m_port.showAlert(*error);
                return;
            }
            if (!translated)
                return;
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(projectId, [&](RProject& p) {
                    // Only the translated fields are written and the originals stay. In the
                    // description each double line break becomes a single one, so four in a row
                    // become two.
                    if (isTitle)
                        p.urlTitle1 = *translated;
                    else
                        p.urlDescription1 = QString(*translated).replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
                });
            });
        };
        // Catches what is thrown while the request is being made; errors that come later arrive
        // through the reply.
        try {
            m_port.translateText(text, reply);
        } catch (const DomainError& error) {
            if (m_port.showAlert)
                m_port.showAlert(error.localizedDescription());
        }
    };
    // A project whose information hasn't been read may have neither text, and then nothing is
    // asked.
    if (project.urlTitle)
        ask(*project.urlTitle, true);
    if (project.urlDescription)
        ask(*project.urlDescription, false);
}

} // namespace OnlineMedia
