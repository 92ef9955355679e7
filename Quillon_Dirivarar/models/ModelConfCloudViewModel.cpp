// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelConfCloudViewModel.h"

#include "data/EnumDisplayTexts.h"
#include "models/ModelConfViewModel.h"
#include "models/ModelDBHelper.h"
#include "models/ModelFiles.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Models.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/URLExt.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <nlohmann/json.hpp>

#include <variant>

namespace {

// Lists further models from an online JSON catalogue and downloads a chosen one into the models
// folder. A query runs from startModelTask to onQueryFinished, which has the body parsed off the
// main thread, filters it with CloudModelQuery and publishes the result; queryFailed ends a query
// that went wrong. A download runs from downloadModel to its finished handler, where
// saveDownloadedModel writes the record before endDownload frees the slot. Fields are set before
// changed() is emitted and the queryEnded or downloadEnded signal follows, so listeners read
// settled state.
const LogMan& cloudConfLog() {
    return LogMan::app();
}

// The catalogue is a short list; anything far larger is not one.
constexpr qint64 maxCatalogueBytes = 8 * 1024 * 1024;
// 1 MiB, or 1,048,576 bytes. A download of exactly this size passes the check in downloadModel,
// one byte less is refused.
constexpr qint64 minimumModelBytes = 1024 * 1024;

QString textField(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// Accepts lower-case digits only, so the caller lowers the text first. 64 hex digits are the 32
// bytes of a SHA-256.
bool isHex64(const QString& text) {
    if (text.size() != 64)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

} // namespace

QList<UKRModel> parseCloudCatalogue(const QByteArray& json) {
    // With exceptions switched off, malformed text yields a discarded value. That is neither an
    // object nor an array, so it ends in the DomainError below like any other wrong shape.
    nlohmann::json document = nlohmann::json::parse(json.constBegin(), json.constEnd(), nullptr, false);
    if (document.is_object() && document.contains("models"))
        document = document["models"];
    if (!document.is_array())
        throw DomainError(QStringLiteral("ModelConfCloudViewModel"), 1,
                          Texts::textTheOnlineModelCatalogueCouldNotBeRead());
    QList<UKRModel> out;
    for (const auto& item : document) {
        if (!item.is_object())
            continue;
        UKRModel e;
        e.modelKey = textField(item, "modelKey");
        e.url = textField(item, "url");
        e.url1 = textField(item, "url1");
        e.fileSize = textField(item, "fileSize");
        e.desc = textField(item, "desc");
        e.langName = textField(item, "langName");
        e.langCode = textField(item, "langCode");
        const auto size = item.find("mSize");
        // A size written as 2.0 or "2" is not an integer in JSON and becomes 0, so a query for
        // size 2 does not match that entry.
        e.mSize = size != item.end() && size->is_number_integer() ? size->get<qint64>() : 0;
        const QString digest = textField(item, "sha256").toLower();
        if (isHex64(digest))
            e.sha256 = digest;
        // The test looks anywhere in the address, so one ending in "model.gguf?raw=1" still gives
        // ".gguf". The suffix chosen here later decides the gguf flag in saveDownloadedModel.
        e.fileName =
            e.modelKey + (e.url.contains(QLatin1String(".gguf")) ? QStringLiteral(".gguf") : QStringLiteral(".bin"));
        // A key becomes a file name in the models folder: only safe ones are listed.
        if (!ModelFiles::isSafeName(e.modelKey) || !ModelFiles::isSafeName(e.fileName)) {
            cloudConfLog().warning(QStringLiteral("online catalogue entry skipped, its key is not allowed: ") +
                                   e.modelKey);
            continue;
        }
        out.append(e);
    }
    return out;
}

// The lookup comes first, so even "multi" gets a label only if cloudModelLangName knows it.
std::optional<QString> cloudModelLanguageText(const UKRModel& entry) {
    const auto name = cloudModelLangName(entry.langCode);
    if (!name)
        return std::nullopt;
    if (entry.langCode == QLatin1String("multi"))
        return Texts::textStandard() + QLatin1Char(' ') + Texts::textMultiLanguage();
    return Texts::textFineTuned() + QLatin1Char(' ') + *name;
}

// A negative size means no size filter, which is what the default cloudFilterSize of -1 asks for.
// Size 0 is a real filter and matches entries whose mSize was missing or unusable.
CloudModelQuery CloudModelQuery::make(qint64 size, const QString& lang) {
    CloudModelQuery q;
    if (size >= 0)
        q.size = size;
    QString normalised = lang;
    if (lang == QLatin1String("yue"))
        normalised = QStringLiteral("cantonese");
    else if (lang == QLatin1String("no"))
        normalised = QStringLiteral("no,nb");
    else if (lang == QLatin1String("ja"))
        normalised = QStringLiteral("ja,jp");
    else if (lang == QLatin1String("zh"))
        normalised = QStringLiteral("zh,cantonese,taiwanese,zhTW");
    q.normalisedLang = normalised;
    // "no" has become "no,nb" by now and gives the two codes "no" and "nb"; "de" has no comma and
    // stays one code. Trimming lets a caller pass "en, de" as well.
    if (normalised.contains(QLatin1Char(','))) {
        for (const QString& piece : normalised.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString trimmed = piece.trimmed();
            if (!trimmed.isEmpty())
                q.langs.append(trimmed);
        }
    } else if (!normalised.isEmpty()) {
        q.langs.append(normalised);
    }
    return q;
}

QString CloudModelQuery::predicateText() const {
    QStringList clauses;
    if (size)
        clauses.append(QStringLiteral("mSize == ") + QString::number(*size));
    if (!normalisedLang.isEmpty()) {
        if (normalisedLang.contains(QLatin1Char(','))) {
            // A choice made of commas alone leaves no codes. It then adds no clause here, just as
            // matches() lets every language through.
            if (!langs.isEmpty()) {
                QStringList quoted;
                for (const QString& l : langs)
                    quoted.append(QLatin1Char('\'') + l + QLatin1Char('\''));
                clauses.append(QStringLiteral("langCode IN {") + quoted.join(QStringLiteral(", ")) + QLatin1Char('}'));
            }
        } else {
            clauses.append(QStringLiteral("langCode == '") + normalisedLang + QLatin1Char('\''));
        }
    }
    return clauses.isEmpty() ? QStringLiteral("TRUEPREDICATE") : clauses.join(QStringLiteral(" AND "));
}

// Codes are compared exactly, including case: "zhTW" does not match an entry with "zhtw".
bool CloudModelQuery::matches(const UKRModel& entry) const {
    if (size && entry.mSize != *size)
        return false;
    return langs.isEmpty() || langs.contains(entry.langCode);
}

ModelConfCloudViewModel::ModelConfCloudViewModel(QNetworkAccessManager& network, ModelConfViewModel& viewModel,
                                                 QObject* parent)
    : QObject(parent), m_network(network), m_viewModel(viewModel) {
    totalModels = MText::sysLoading();
}

ModelConfCloudViewModel::~ModelConfCloudViewModel() = default;

// A refused address emits queryEnded(false) before this method returns, so listeners must be
// connected before the call. The address is read from the settings on each call, and a changed
// setting takes effect with the next query.
void ModelConfCloudViewModel::startModelTask(qint64 size, const QString& lang) {
    state = CloudModelState::loading;
    totalModels = MText::sysLoading();
    emit changed();
    const CloudModelQuery query = CloudModelQuery::make(size, lang);
    if (!query.normalisedLang.isEmpty())
        m_viewModel.port().track(QStringLiteral("Cloud Query Lang"),
                                 {{QStringLiteral("MQueryLang"), query.normalisedLang}});
    cloudConfLog().info(QStringLiteral("querying online models: ") + query.predicateText());

    const QUrl url(SettingsStore::read(SettingsKey::model_cloud_catalogue_url));
    if (!ModelFiles::isAllowedSource(url)) {
        // User name and password are stripped from the address because the message is both
        // reported and shown.
        const QString message = QStringLiteral("The online model catalogue must be an https address: %1")
                                    .arg(url.toDisplayString(QUrl::RemoveUserInfo));
        MErr::report(message);
        m_viewModel.port().showError(message);
        state = CloudModelState::idle;
        emit changed();
        emit queryEnded(false);
        return;
    }
    QNetworkRequest request(url);
    // Redirects are followed, but not from https down to http, which would undo the address check
    // above.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30'000);
    QNetworkReply* reply = m_network.get(request);
    // Aborting makes the reply finish with an error, so an oversized body reaches the failure
    // branch of onQueryFinished and is not parsed.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxCatalogueBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, query] { onQueryFinished(reply, query); });
}

void ModelConfCloudViewModel::onQueryFinished(QNetworkReply* reply, const CloudModelQuery& query) {
    reply->deleteLater();
    // Without an HTTP answer, as after a timeout, the attribute is empty and this is 0; the
    // message then takes its words from the reply's error instead of showing "HTTP 0".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        queryFailed(
            DomainError(QStringLiteral("ModelConfCloudViewModel"), 2,
                        Texts::textTheOnlineModelCatalogueCouldNotBeFetched1().arg(
                            status > 0 ? QStringLiteral("HTTP %1").arg(status) : NetworkWords::failure(reply))));
        return;
    }
    using Read = std::variant<QList<UKRModel>, DomainError>;
    // Read off the window's thread: a catalogue is megabytes of JSON.
    NetworkAccess::readAway<Read>(
        this,
        [body = reply->readAll()]() -> Read {
            try {
                return parseCloudCatalogue(body);
            } catch (const DomainError& error) {
                // The error travels back as a value, so reporting and the alert happen in the
                // callback below and not on the worker.
                return error;
            }
        },
        [this, query](Read read) {
            if (const auto* error = std::get_if<DomainError>(&read))
                return queryFailed(*error);
            QList<UKRModel> listed;
            for (const UKRModel& entry : std::get<QList<UKRModel>>(read)) {
                if (!query.matches(entry))
                    continue;
                listed.append(entry);
                // The limit counts matching entries, not those read. With 500 matches, 300 are
                // listed and totalModels becomes "300".
                if (listed.size() == maxEntries)
                    break;
            }
            cloudConfLog().info(QStringLiteral("fetched remote models ") + QString::number(listed.size()));
            models = listed;
            totalModels = QString::number(models.size());
            state = CloudModelState::idle;
            emit changed();
            emit queryEnded(true);
        });
}

// Leaves models as it was, so the list of an earlier successful query stays visible after a
// failure.
void ModelConfCloudViewModel::queryFailed(const DomainError& error) {
    MErr::report(error);
    m_viewModel.port().showError(error.localizedDescription());
    state = CloudModelState::idle;
    emit changed();
    emit queryEnded(false);
}

// The checks run before any field is set, so a refused call has nothing to undo and emits no
// downloadEnded. The browser branch also leaves before the slot is taken, and no record is written
// for it.
void ModelConfCloudViewModel::downloadModel(const UKRModel& entry, const QString& address, bool openInBrowser) {
    // One model download at a time, whichever list started it.
    if (currentModel || m_viewModel.currentModel) {
        m_viewModel.port().showError(Texts::textCurrentHasDownloadTask());
        return;
    }
    const QUrl url(address);
    if (!ModelFiles::isAllowedSource(url)) {
        m_viewModel.port().showError(Texts::textRefusedToDownloadFrom1OnlyHttpsAddressesAreA().arg(address));
        return;
    }
    if (openInBrowser) {
        m_viewModel.port().openUrl(url);
        return;
    }
    if (const auto existing = ObjectStore::object<RModel>(entry.modelKey);
        existing && (existing->type == ModelType::sys || existing->type == ModelType::tuned)) {
        m_viewModel.port().showError(
            QStringLiteral("%1 is a built-in model and cannot be replaced from the online catalogue.")
                .arg(entry.modelKey));
        return;
    }
    const auto destination = ModelFiles::resolve(m_viewModel.modelsFolder(), entry.fileName);
    if (!destination) {
        m_viewModel.port().showError(QStringLiteral("The model name \"%1\" is not allowed.").arg(entry.modelKey));
        return;
    }
    currentModel = entry;
    currentProgress = 0;
    // The flag belongs to one download. A value left from an earlier small file would pick the
    // wrong alert when this one fails.
    m_tooSmall = false;
    cloudConfLog().info(QStringLiteral("model dest : ") + *destination + QStringLiteral(" url:") + address);

    ModelDownload::Request request;
    request.url = url;
    request.target = *destination;
    if (entry.sha256)
        request.digest = ModelFiles::Digest{HashType::sha256, *entry.sha256};
    // The size test comes first so that a short reply, such as an error page, sets the flag and
    // gets its own message. Larger files go on to the format check, which is given the final name
    // beside the path.
    request.check = [this, name = *destination](const QString& path) -> std::optional<QString> {
        if (QFileInfo(path).size() < minimumModelBytes) {
            m_tooSmall = true;
            return Texts::textDownloadedFileSizeIsErrorPl();
        }
        return ModelFiles::modelFileProblem(path, name);
    };
    auto* download = new ModelDownload(m_network, request, this);
    m_download = download;
    connect(download, &ModelDownload::progress, this, [this](double fraction) {
        currentProgress = float(fraction);
        emit changed();
    });
    // Entry and address are captured by value because this runs after downloadModel has returned
    // and the caller's references may be gone.
    connect(download, &ModelDownload::finished, this,
            [this, download, entry, address](ModelDownload::Outcome outcome, const QString& error) {
                download->deleteLater();
                switch (outcome) {
                case ModelDownload::Outcome::succeeded:
                    cloudConfLog().debug(QStringLiteral("download Finished ") + address);
                    m_viewModel.port().track(QStringLiteral("Cloud Model Downloaded"),
                                             {{QStringLiteral("MDModel"), entry.modelKey},
                                              {QStringLiteral("MDUrl"), QUrl(address).toString()}});
                    saveDownloadedModel(entry);
                    break;
                case ModelDownload::Outcome::cancelled:
                    cloudConfLog().info(QStringLiteral("model download task cancelled"));
                    break;
                case ModelDownload::Outcome::failed:
                    cloudConfLog().error(error);
                    if (m_tooSmall)
                        m_viewModel.port().showInfo(Texts::textDownloadedFileSizeIsErrorPl());
                    else
                        m_viewModel.port().showError(error + QStringLiteral(" \n\n ") +
                                                     Texts::textTrySwitchModelDownloadServe());
                    break;
                }
                // The slot is freed before the signal, so a listener of downloadEnded can start
                // the next download at once.
                endDownload();
                emit downloadEnded(entry.modelKey, outcome);
            });
    emit changed();
    download->start();
}

void ModelConfCloudViewModel::endDownload() {
    currentModel.reset();
    currentProgress = 0;
    m_download = nullptr;
    emit changed();
}

// Asks the download to stop; currentModel stays set until the finished handler runs endDownload,
// and new downloads are refused until then.
void ModelConfCloudViewModel::cancelDownload() {
    if (!m_download)
        return;
    m_download->cancel();
}

// Expects the file to be in the models folder already, since the sizes are measured there. The
// built-in check is repeated because this method can be called on its own and the record may have
// changed during the download.
bool ModelConfCloudViewModel::saveDownloadedModel(const UKRModel& entry) {
    const auto destination = ModelFiles::resolve(m_viewModel.modelsFolder(), entry.fileName);
    if (!destination)
        return false;
    if (const auto existing = ObjectStore::object<RModel>(entry.modelKey)) {
        if (existing->type == ModelType::sys || existing->type == ModelType::tuned)
            return false;
        // An older local or cloud record with this key is dropped first, so the new one takes over
        // none of its values.
        ObjectStore::write([&](WriteTxn& txn) { txn.remove<RModel>(entry.modelKey); });
        cloudConfLog().info(QStringLiteral("local model already exist. remove src model first!") + entry.modelKey);
    }
    RModel m;
    m.modelKey = entry.modelKey;
    m.fileSize = URL::fileSizeText(*destination);
    m.lang = ModelLang::local;
    // The class comes from the file on disk, not from the mSize the catalogue claims.
    m.mSize = ModelFiles::sizeClass(URL::fileSize(*destination));
    m.isHasCoreML = false;
    m.type = ModelType::cloud;
    m.realWebFileName = std::nullopt;
    m.state = QNModelState::downloaded;
    ModelDBHelper::saveModels(100, {m}, QFileInfo(*destination).suffix() == QLatin1String("gguf"));
    m_viewModel.loadModels();
    return true;
}
