// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RKit.h"
#include "shared/TypedSave.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class KitEditor;

// The text kits of the application: the two live kit lists the kits window
// and the quick kits panels show, the order operations, the indicator of a
// running kit job, the launch's seeding of the ten system kits and the run of
// a kit on an editor. The launch makes one and lends it to every view; main
// thread only.
//
// Both lists follow the database: after each commit that changed kits they
// are read again with the filter in force, so an edit in the kits window
// reaches every panel at once. The editor list is one for the whole run: the
// panel that reloaded it last chose its filter.
class KitsViewModel : public QObject {
    Q_OBJECT
public:
    explicit KitsViewModel(QObject* parent = nullptr);

    // A multi-step kit job runs: its name, and a progress text nothing sets yet.
    bool is_kits_running = false;
    std::optional<QString> runningKitsName;
    std::optional<QString> runningKitsState;

    // Every kit not deleted, by kOrder, largest first.
    const QList<RKit>& allKits() const { return m_allKits; }
    // The enabled kits not deleted that an editor lists, in the same order.
    const QList<RKit>& editorListingKits() const { return m_editorListingKits; }
    bool isListingForTextEditor() const { return m_listingForTextEditor; }

    void reloadAllKits();
    // A table editor lists every kit whose input is not text mode's; a text
    // editor those whose input is text mode's or automatic.
    void reloadEditorListingKits(bool isTextEditor);

    // kOrder above the largest (1 without kits), or below the smallest but
    // never below 0; one write. A kit gone meanwhile stays as it is.
    void moveToTop(const RKit& kit);
    void moveToBottom(const RKit& kit);
    // One field edit of the kits window, written at once in its own write.
    // A refused write keeps what was typed in its cell and is said in the
    // kits window (typedSave) until a write lands; field names what waits.
    void updateKit(const QString& kitKey, std::function<void(RKit&)> change, const QString& field = {});
    const TypedSave& typedSave() const { return m_typedSave; }

    // The launch's four seeding steps, in this order. Each inserts its kits
    // when its marker kit is missing, else writes its debug line.
    void seedKitsV93();
    void seedSpeakerTagKitV94();
    void seedEraseMusicKitV94();
    void seedSpeakerMergeKitV102();
    void seedSystemKits();

    // Reports the use, takes the rows the kit's input names, calls the
    // operation of its key and raises the editor's refresh counter. A
    // row-based kit without rows only shows "textPleaseSelectRows".
    void runKit(const RKit& kit, KitEditor& editor);

    // The editor's long kit job started (its name) or ended (none).
    void setKitRunning(const std::optional<QString>& name);

    // The usage events of kit runs; the launch points it at the analytics.
    std::function<void(const QString& event, const QMap<QString, QString>& properties)> track;

signals:
    void listsChanged();
    void runningChanged();

private:
    void readLists();
    void setOrder(const RKit& kit, qint64 order);

    QList<RKit> m_allKits;
    QList<RKit> m_editorListingKits;
    bool m_listingForTextEditor = false;
    TypedSave m_typedSave;
};

// What the kit views show of a kit's parameter and input.
namespace KitParams {
// The wrap kits' maximum: the parameter as a whole decimal number (an
// optional sign, then digits and nothing else, within 64 bits), else 37.
qint64 wrapMaximum(const QString& inputParam);
// The parameter as the quick panel shows it: its name, then "1" or "0" for
// a switch, else the text stored; empty for a kit without a parameter.
QString shownParameter(const RKit& kit);
// The label of an input value.
QString inputLabel(RKitInputType input);
// The inputs the kits window offers for an input area, in menu order.
QList<RKitInputType> inputChoices(RKitInputArea area);
} // namespace KitParams
