// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/KitsViewModel.h"

#include "batch/KitEditor.h"
#include "data/EnumDisplayTexts.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
Query liveKitsQuery() {
    return Query().where(QStringLiteral("state"), Query::Op::ne, RKitState::deleted);
}

// kOrder descending; equal orders keep the database's order (the order the
// kits were stored in).
QList<RKit> sortedByOrder(QList<RKit> kits) {
    // The sort has to be stable: with orders 5, 0, 0 the two zeros keep the order in which the
    // query returned them, so the lists don't reshuffle from one read to the next.
    std::stable_sort(kits.begin(), kits.end(), [](const RKit& a, const RKit& b) { return a.kOrder > b.kOrder; });
    return kits;
}

// A disabled kit is in neither list. An automatic kit is in both, as the table editor only leaves
// out text mode's input.
bool listedIn(const RKit& kit, bool isTextEditor) {
    if (!kit.enable)
        return false;
    if (isTextEditor)
        return kit.input == RKitInputType::bigText || kit.input == RKitInputType::auto_;
    return kit.input != RKitInputType::bigText;
}
} // namespace

KitsViewModel::KitsViewModel(QObject* parent) : QObject(parent) {
    reloadAllKits();
    reloadEditorListingKits(false);
    // Registered after the first reads. Later commits go straight to readLists, which uses the
    // filter stored last, so a change of kits never switches a panel between table and text mode.
    ObjectStore::observe<RKit>(this, [this](const RecordChange&) { readLists(); });
}

void KitsViewModel::readLists() {
    const QList<RKit> kits = sortedByOrder(ObjectStore::objects<RKit>(liveKitsQuery()));
    QList<RKit> listed;
    for (const RKit& kit : kits)
        if (listedIn(kit, m_listingForTextEditor))
            listed.append(kit);
    // Both lists are built first and replaced together before the signal, so a listener sees two
    // lists from the same read.
    m_allKits = kits;
    m_editorListingKits = listed;
    emit listsChanged();
}

void KitsViewModel::reloadAllKits() {
    readLists();
}

void KitsViewModel::reloadEditorListingKits(bool isTextEditor) {
    m_listingForTextEditor = isTextEditor;
    readLists();
}

void KitsViewModel::setOrder(const RKit& kit, qint64 order) {
    // Only the order field is written, by key. The kit passed in may be an older copy, and its
    // other fields must not overwrite newer ones.
    m_typedSave.save(QStringLiteral("kit ") + kit.kitKey + QStringLiteral(" order"), [key = kit.kitKey, order] {
        ObjectStore::write([&](WriteTxn& txn) { txn.setFields<RKit>(key, {WriteTxn::assign(&RKit::kOrder, order)}); });
    });
}

void KitsViewModel::moveToTop(const RKit& kit) {
    if (m_allKits.isEmpty()) {
        setOrder(kit, 1);
        return;
    }
    // The scan doesn't rely on the list being sorted. Orders 3, 1, 0 give the kit 4. The kit's own
    // order counts too, so moving the top kit again raises it by one more.
    qint64 largest = m_allKits.first().kOrder;
    for (const RKit& k : m_allKits)
        largest = std::max(largest, k.kOrder);
    setOrder(kit, largest + 1);
}

void KitsViewModel::moveToBottom(const RKit& kit) {
    if (m_allKits.isEmpty()) {
        setOrder(kit, 0);
        return;
    }
    qint64 smallest = m_allKits.first().kOrder;
    for (const RKit& k : m_allKits)
        smallest = std::min(smallest, k.kOrder);
    // Orders 3 and 2 give 1. A smallest order of 0 gives 0 again, and among equal orders the
    // stored order decides the place.
    setOrder(kit, std::max<qint64>(smallest - 1, 0));
}

void KitsViewModel::updateKit(const QString& kitKey, std::function<void(RKit&)> change, const QString& field) {
    // The write holds its own key and change: a refused one waits, and may land after the window went.
    m_typedSave.save(QStringLiteral("kit ") + kitKey + u' ' + field, [kitKey, change = std::move(change)] {
        ObjectStore::write([&](WriteTxn& txn) { txn.modify<RKit>(kitKey, change); });
    });
}

void KitsViewModel::setKitRunning(const std::optional<QString>& name) {
    is_kits_running = name.has_value();
    runningKitsName = name;
    // Only the end of a job clears the progress text; a start leaves it as it is.
    if (!name)
        runningKitsState.reset();
    emit runningChanged();
}

void KitsViewModel::runKit(const RKit& kit, KitEditor& editor) {
    // The callback is optional. The use is reported before the rows are checked, so a run that
    // ends in the toast counts as well.
    if (track)
        track(QStringLiteral("Quick Kit"), {{QStringLiteral("MKitKey"), kit.kitKey}});
    QList<RSubtitle> rows;
    if (kit.input == RKitInputType::selecedRows)
        rows = editor.kitSelectedRows();
    else if (kit.input == RKitInputType::allRows)
        rows = editor.kitVisibleRows();
    // Kits with clipboard, text mode or automatic input go on with an empty list; only the two row
    // inputs require rows.
    const bool rowBased = kit.input == RKitInputType::selecedRows || kit.input == RKitInputType::allRows;
    if (rowBased && rows.isEmpty()) {
        editor.showKitToast(QStringLiteral("⚠️ ") + Texts::textPleaseSelectRows());
        return;
    }
    // The stored key alone picks the operation, so renaming a kit doesn't affect what it runs. A
    // key that matches none of the branches calls no operation but still reaches the refresh at
    // the end.
    const QString& key = kit.kitKey;
    if (key == QLatin1String("sys-reformatByPunctuation")) {
        editor.mergeByEndPunctuation(rows, false);
    } else if (key == QLatin1String("sys-hyphenAutoFix")) {
        editor.splitRowsAtSpeakerDash(rows);
    } else if (key == QLatin1String("sys-reformatByMaxLineChars") ||
               key == QLatin1String("sys-reformatByMaxLineCharsTranslate")) {
        const qint64 maximum = KitParams::wrapMaximum(kit.inputParam);
        const bool translation = key == QLatin1String("sys-reformatByMaxLineCharsTranslate");
        // Both wrap kits share this call; the key decides whether the text or the translation is
        // wrapped. All rows go in one call so that the editor can make them one change.
        editor.wrapRows(rows, maximum, translation);
    } else if (key == QLatin1String("sys-mergeTranslateToOriginal")) {
        editor.mergeTranslateToOriginal(rows);
    } else if (key == QLatin1String("sys-splitOriginalToTranslate")) {
        editor.splitOriginalToTranslate(rows);
    } else if (key == QLatin1String("sys-pasteOtherAppFormatA")) {
        editor.pasteOtherAppFormatA();
    } else if (key == QLatin1String("sys-parseSubtitleSpeakers")) {
        editor.parseSubtitleSpeakers(rows);
    } else if (key == QLatin1String("sys-eraseMusicRows")) {
        editor.eraseMusicRows(rows);
    } else if (key == QLatin1String("sys-mergeContinueSpeakerRows")) {
        editor.mergeContinuousSpeakerRows(rows, kit.inputParamBool);
    }
    // Reached after each dispatch, whether or not the operation changed a row; only the return for
    // missing rows skips it.
    editor.raiseExportMark();
}

namespace KitParams {
qint64 wrapMaximum(const QString& inputParam) {
    // Anchored at the very end: "$" would let a final line break through.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    // The pattern is checked first because toLongLong accepts surrounding spaces. "42" gives 42
    // and "+5" gives 5, while an empty text, "12 " and "4x" give 37.
    if (!whole.match(inputParam).hasMatch())
        return 37;
    bool ok = false;
    const qint64 value = inputParam.toLongLong(&ok);
    // Digits alone can still overflow: "99999999999999999999" passes the pattern, fails the
    // conversion and gives 37.
    return ok ? value : 37;
}

QString shownParameter(const RKit& kit) {
    switch (kit.inputParamType) {
    case RKitInputParamType::none:
        return QString();
    case RKitInputParamType::bool_:
        // A switch is read from inputParamBool, not from the text parameter, so a kit named
        // "Breaks" with the switch on shows "Breaks 1".
        return kit.inputParamName + QStringLiteral(" ") +
               (kit.inputParamBool ? QStringLiteral("1") : QStringLiteral("0"));
    case RKitInputParamType::int_:
    case RKitInputParamType::string:
        break;
    }
    return kit.inputParamName + QStringLiteral(" ") + kit.inputParam;
}

QString inputLabel(RKitInputType input) {
    return label(input);
}

// An empty list means that the area offers no choice of input. The automatic input is not offered
// for any area.
QList<RKitInputType> inputChoices(RKitInputArea area) {
    switch (area) {
    case RKitInputArea::tableRows:
        return {RKitInputType::selecedRows, RKitInputType::allRows};
    case RKitInputArea::bigText:
        return {RKitInputType::clipboard, RKitInputType::bigText};
    case RKitInputArea::clipboard:
    case RKitInputArea::fileText:
        break;
    }
    return {};
}
} // namespace KitParams
