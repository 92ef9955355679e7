// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/PrefLangTableModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LanguageList.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "shared/ui/UiColors.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLocale>
#include <QTimer>

namespace {
LanguageList::SortKey keyOf(int column) {
    switch (column) {
    case PrefLangTableModel::transcriptionColumn:
        return LanguageList::SortKey::whisper;
    case PrefLangTableModel::translationColumn:
        return LanguageList::SortKey::translate;
    default:
        return LanguageList::SortKey::storedOrder;
    }
}
} // namespace

PrefLangTableModel::PrefLangTableModel(const QString& usingLang, QObject* parent)
    : QAbstractTableModel(parent), m_usingLang(usingLang.isEmpty() ? QStringLiteral("en") : usingLang),
      m_sortOrder(LanguageList::initialSortOrder()) {
    ObjectStore::observe<RLang>(this, [this](const RecordChange&) { scheduleReload(); });
    SettingsViewBinding(SettingsKey::lang_listing_category).onChange(this, [this] { reload(); });
    reload();
}

QString PrefLangTableModel::currentLocaleLanguage() {
    const QString name = QLocale().name();
    const QString language = name.section(u'_', 0, 0);
    return language.isEmpty() || language == QLatin1String("C") ? QStringLiteral("en") : language;
}

int PrefLangTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PrefLangTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QString PrefLangTableModel::code(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).lang.code : QString();
}

int PrefLangTableModel::rowOf(const QString& code) const {
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).lang.code == code)
            return row;
    return -1;
}

QVariant PrefLangTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const RLang& lang = m_rows.at(index.row()).lang;
    const bool offered = lang.whisper || lang.translate;
    if (index.column() == languageColumn) {
        switch (role) {
        case Qt::DisplayRole:
            // As the cell draws it (and a screen reader or a typed search
            // reads it): the flag, then the name in the interface's language.
            return languageFlagEmoji(lang.code, false) + u' ' +
                   (m_usingLang != QLatin1String("en") ? localizedLanguageName(lang.desc) : lang.desc);
        case flagRole:
            return languageFlagEmoji(lang.code, false);
        case descRole:
            return lang.desc;
        case localizedNameRole:
            return m_usingLang != QLatin1String("en") ? QVariant(localizedLanguageName(lang.desc)) : QVariant();
        case isOfferedRole:
            return offered;
        case codeRole:
            return lang.code;
        case Qt::ForegroundRole:
            return offered ? QVariant(UiColors::accent()) : QVariant();
        default:
            return {};
        }
    }
    if (role == Qt::CheckStateRole) {
        const bool on = index.column() == transcriptionColumn ? lang.whisper : lang.translate;
        return on ? Qt::Checked : Qt::Unchecked;
    }
    if (role == codeRole)
        return lang.code;
    return {};
}

bool PrefLangTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() == languageColumn)
        return false;
    return setOffered(index.row(), Column(index.column()), value.toInt() == Qt::Checked);
}

bool PrefLangTableModel::setOffered(int row, Column column, bool on) {
    if (row < 0 || row >= m_rows.size() || column == languageColumn)
        return false;
    RLang& shown = m_rows[row].lang;
    bool& flag = column == transcriptionColumn ? shown.whisper : shown.translate;
    if (flag == on)
        return true;
    const QString code = shown.code;
    bool written = false;
    try {
        written = ObjectStore::write([&](WriteTxn& txn) {
            return txn.modify<RLang>(code, [&](RLang& lang) {
                if (column == transcriptionColumn)
                    lang.whisper = on;
                else
                    lang.translate = on;
            });
        });
    } catch (const ObjectStoreError& error) {
        // The box stays as stored; the person is told why it did not change.
        StoreFailure::tell(error);
        return false;
    } catch (const std::exception& error) {
        LogMan::app().error(QStringLiteral("language flag not written: ") + QString::fromUtf8(error.what()));
        return false;
    }
    if (!written)
        return false;
    flag = on;
    emit dataChanged(this->index(row, 0), this->index(row, columnCount_ - 1));
    // The row moves to its place once the write's notice arrives.
    scheduleReload();
    return true;
}

Qt::ItemFlags PrefLangTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != languageColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant PrefLangTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case languageColumn:
        return Texts::textLanguage();
    case transcriptionColumn:
        return Texts::textUseForTranscription();
    case translationColumn:
        return Texts::textUseForTranslation();
    default:
        return {};
    }
}

void PrefLangTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount_)
        return;
    const LanguageList::SortKey key = keyOf(column);
    m_sortOrder = LanguageList::clickedSortOrder(m_sortOrder, key);
    m_sortOrder.first().ascending = order == Qt::AscendingOrder;
    reload();
}

void PrefLangTableModel::scheduleReload() {
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] { reload(); });
}

void PrefLangTableModel::reload() {
    m_reloadPending = false;
    QList<LanguageList::Row> rows;
    try {
        rows = LanguageList::shownRows(LanguageList::catalogueRows(), m_sortOrder,
                                       SettingsStore::read(SettingsKey::lang_listing_category));
    } catch (const std::exception& error) {
        LogMan::app().error(QStringLiteral("language catalogue not read: ") + QString::fromUtf8(error.what()));
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}
