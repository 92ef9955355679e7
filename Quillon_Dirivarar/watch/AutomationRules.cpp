// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/AutomationRules.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/LogMan.h"

namespace AutomationRules {

QString headerCodes(const RProject& p) {
    QStringList codes;
    // The row order is the output order, since the loop below only filters.
    const std::pair<bool, const char*> table[] = {
        {p.autoSnapshot, "B"},    {p.autoRetrans, "R"},     {p.autoMergeRepeat, "M"},
        {p.autoDiarization, "Z"}, {p.autoJsProcessor, "J"}, {p.autoAIProcessor, "A"},
        {p.autoExport, "E"},      {p.autoEmail, "@"},       {p.autoSlack, "S"}};
    for (const auto& [on, code] : table)
        if (on)
            codes.append(QString::fromLatin1(code));
    return codes.join(u' ');
}

QStringList menuIcons(const RProject& p) {
    QStringList icons;
    // This order is the menu's own and differs from headerCodes(): merging comes before
    // re-transcribing, and Slack before e-mail.
    const std::pair<bool, const char*> table[] = {{p.autoSnapshot, "camera"},
                                                  {p.autoMergeRepeat, "text.viewfinder"},
                                                  {p.autoRetrans, "shuffle"},
                                                  {p.autoDiarization, "person.fill.viewfinder"},
                                                  {p.autoJsProcessor, "applescript"},
                                                  {p.autoAIProcessor, "brain.head.profile"},
                                                  {p.autoExport, "square.and.arrow.up"},
                                                  {p.autoSlack, "bubble.left.and.exclamationmark.bubble.right"},
                                                  {p.autoEmail, "envelope"}};
    for (const auto& [on, icon] : table)
        if (on)
            icons.append(QString::fromLatin1(icon));
    return icons;
}

QList<RTemplate> sysTemplates() {
    return ObjectStore::objects<RTemplate>(
        Query().where(QStringLiteral("menuName"), Query::Op::ne, QString()).orderBy(QStringLiteral("mOrder")));
}

QList<RJs> jsProcessors() {
    return ObjectStore::objects<RJs>(Query()
                                         .where(QStringLiteral("menuName"), Query::Op::ne, QString())
                                         .where(QStringLiteral("id"), Query::Op::ne, QStringLiteral("syslib"))
                                         .orderBy(QStringLiteral("mOrder")));
}

// The three conditions are combined in the query, so a role must meet them together; changing
// which rules fit a whole project means changing the list given to Op::in.
QList<RLLMRole> quickAccessRoles() {
    return ObjectStore::objects<RLLMRole>(
        Query()
            .where(QStringLiteral("state"), RLLMRoleState::inited)
            .where(QStringLiteral("quickAccess"), true)
            .where(QStringLiteral("rule"), Query::Op::in,
                   QList<RLLMRoleProcessRule>{RLLMRoleProcessRule::projectAll, RLLMRoleProcessRule::textModeContent,
                                              RLLMRoleProcessRule::projectAllEach, RLLMRoleProcessRule::projectAllSrt})
            .orderBy(QStringLiteral("name")));
}

QList<std::pair<QString, QString>> exportOptions() {
    // "srt" is a fixed id with no template record behind it, so code that looks up a chosen id
    // must handle it apart from the template ids that follow.
    QList<std::pair<QString, QString>> options{{QStringLiteral("srt"), QStringLiteral("SRT")}};
    for (const RTemplate& t : sysTemplates())
        options.append({t.id, t.menuTitle()});
    return options;
}

namespace {

// Remembers each changed field in its setting.
void remember(const RProject& before, const RProject& p) {
    using namespace SettingsKey;
    // Writes only on a difference. The settings are shared by all projects, so writing unchanged
    // fields would overwrite a choice made last in another project. The key is a generic parameter
    // because the setting keys may differ in type.
    auto flag = [](bool was, bool now, const auto& key) {
        if (was != now)
            SettingsStore::write(key, now);
    };
    auto text = [](const QString& was, const QString& now, const auto& key) {
        if (was != now)
            SettingsStore::write(key, now);
    };
    flag(before.autoSnapshot, p.autoSnapshot, latest_model_auto_snapshot);
    flag(before.autoMergeRepeat, p.autoMergeRepeat, latest_model_auto_merge);
    flag(before.autoRetrans, p.autoRetrans, latest_auto_retrans);
    flag(before.autoDiarization, p.autoDiarization, latest_auto_diarization);
    flag(before.autoJsProcessor, p.autoJsProcessor, latest_model_auto_js);
    flag(before.autoExport, p.autoExport, latest_auto_export);
    text(before.autoExportTemplate, p.autoExportTemplate, latest_auto_export_template);
    flag(before.autoSlack, p.autoSlack, latest_auto_slack);
    flag(before.autoEmail, p.autoEmail, latest_auto_email);
    text(before.autoEmailToBox, p.autoEmailToBox, latest_auto_email_to);
    text(before.autoEmailBodyTemplate, p.autoEmailBodyTemplate, latest_auto_email_template);
    flag(before.autoEmailOnRunning, p.autoEmailOnRunning, latest_auto_email_on_running);
    flag(before.autoTranslate, p.autoTranslate, latest_model_auto_translate);
    flag(before.autoTransInstant, p.autoTransInstant, latest_auto_trans_instant);
    flag(before.autoDict, p.autoDict, dict_project_auto_dict_enable);
    if (before.autoDictGroup != p.autoDictGroup)
        SettingsStore::write(dict_project_auto_dict_group, p.autoDictGroup);
}

// The linked fields' targets, applied to a copy; true when any differs.
bool adjust(const RProject& before, RProject& p) {
    using namespace SettingsKey;
    // The result is measured against this copy and not against `before`, so only what the rules
    // below alter counts as an adjustment, not the change that started them.
    const RProject start = p;
    // Works on the moment of switching on. If merging and re-transcribing are switched on in one
    // change, this block runs first and clears autoRetrans, so the next block is skipped and
    // merging wins. If merging was on already, the next block clears it instead, and the newer
    // choice wins.
    if (p.autoMergeRepeat && !before.autoMergeRepeat) {
        p.autoRetrans = false;
        p.autoSnapshot = true;
    }
    if (p.autoRetrans && !before.autoRetrans) {
        p.autoSnapshot = true;
        p.autoMergeRepeat = false;
    }
    // Only switching the dictionary on turns the snapshot on; a snapshot switched off later, with
    // the dictionary still on, is left off.
    if (p.autoDict && !before.autoDict)
        p.autoSnapshot = true;
    // Runs when the switch moves either way and fills only empty fields, so a template or folder
    // chosen for this project is kept.
    if (p.autoExport != before.autoExport) {
        if (p.autoExportTemplate.isEmpty())
            p.autoExportTemplate = SettingsStore::read(latest_auto_export_template);
        if (p.autoExportFolder.isEmpty())
            p.autoExportFolder = SettingsStore::read(latest_auto_export_folder);
    }
    if (p.autoEmail != before.autoEmail) {
        if (p.autoEmailToBox.isEmpty())
            p.autoEmailToBox = SettingsStore::read(latest_auto_email_to);
        if (p.autoEmailBodyTemplate.isEmpty())
            p.autoEmailBodyTemplate = SettingsStore::read(latest_auto_email_template);
    }
    // These seven fields are the ones the rules above can set, and reactToChanges() stores the
    // same seven. A new linked field has to be added in both places, or its adjustment is neither
    // noticed nor saved.
    return p.autoSnapshot != start.autoSnapshot || p.autoRetrans != start.autoRetrans ||
           p.autoMergeRepeat != start.autoMergeRepeat || p.autoExportTemplate != start.autoExportTemplate ||
           p.autoExportFolder != start.autoExportFolder || p.autoEmailToBox != start.autoEmailToBox ||
           p.autoEmailBodyTemplate != start.autoEmailBodyTemplate;
}

} // namespace

// Example: merging is switched on while re-transcribing is on. Round one remembers merging,
// switches re-transcribing off and the snapshot on if it was off, and stores that. Round two sees
// those as changes, remembers them, finds nothing more to adjust and returns. The limit of eight
// rounds keeps rules that undo each other from looping forever.
void reactToChanges(const RProject& before, const RProject& after) {
    RProject seen = before;
    RProject now = after;
    // Each round's adjustments are the next round's changes; they settle in a few.
    for (int round = 0; round < 8; ++round) {
        // Comes before adjust(), which reads some of the same settings back and so sees the values
        // of this change.
        remember(seen, now);
        RProject adjusted = now;
        if (!adjust(seen, adjusted))
            return;
        try {
            ObjectStore::write([&](WriteTxn& t) {
                // Copies only the linked fields into the stored record, so other fields written
                // since `after` was read keep their stored values.
                t.modify<RProject>(now.projectId, [&](RProject& stored) {
                    stored.autoSnapshot = adjusted.autoSnapshot;
                    stored.autoRetrans = adjusted.autoRetrans;
                    stored.autoMergeRepeat = adjusted.autoMergeRepeat;
                    stored.autoExportTemplate = adjusted.autoExportTemplate;
                    stored.autoExportFolder = adjusted.autoExportFolder;
                    stored.autoEmailToBox = adjusted.autoEmailToBox;
                    stored.autoEmailBodyTemplate = adjusted.autoEmailBodyTemplate;
                });
            });
        } catch (const std::exception& error) {
            // Ends the rounds, because the next one would remember adjustments that the project
            // does not hold. Settings already written in this round stay.
            LogMan::app().error(QStringLiteral("automation reaction not stored: ") + QString::fromUtf8(error.what()));
            return;
        }
        seen = now;
        now = adjusted;
    }
}

} // namespace AutomationRules

// m_projectId has to be declared before m_seen, because members are initialised in declaration
// order and m_seen is loaded by that id. A project not stored yet starts as a default RProject, so
// its later insertion is compared with the defaults.
AutomationWatcher::AutomationWatcher(QString projectId, QObject* parent)
    : QObject(parent), m_projectId(std::move(projectId)),
      m_seen(ObjectStore::object<RProject>(m_projectId).value_or(RProject())) {
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(QVariant(m_projectId)) || change.insertions.contains(QVariant(m_projectId)))
            onChange();
    });
}

void AutomationWatcher::onChange() {
    const auto now = ObjectStore::object<RProject>(m_projectId);
    if (!now)
        return;
    // m_seen moves on before the reactions run, so a change notice that arrived during them would
    // be compared with this state and not with the older one.
    const RProject before = std::exchange(m_seen, *now);
    AutomationRules::reactToChanges(before, *now);
    // The reactions' own writes come back through the observation, seen as
    // already remembered.
    if (const auto settled = ObjectStore::object<RProject>(m_projectId))
        m_seen = *settled;
    // Sent for a stored change to any field of the project, also when no rule applied, and after
    // m_seen has been brought up to date.
    emit projectChanged();
}
