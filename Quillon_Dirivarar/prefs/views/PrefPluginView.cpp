// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefPluginView.h"

#include "platform/settings/SettingsStore.h"
#include "prefs/views/MoreLines.h"
#include "settings/SettingsKeys_Download.h"
#include "texts/Texts.h"
#include "velkkit/SysContainerViews.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

PrefPluginView::PrefPluginView(PrefDownload::Hooks downloadHooks, QWidget* parent)
    : QWidget(parent), m_hooks(std::move(downloadHooks)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(24);
    auto* title = new QLabel(Texts::textPlugin(), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);
    column->addWidget(title);
    auto* explanation = new QLabel(Texts::textItsBestToGetComfortableWithTheBasicFeaturesB(), this);
    explanation->setWordWrap(true);
    explanation->setForegroundRole(QPalette::PlaceholderText);
    MoreLines::apply(explanation);
    column->addWidget(explanation);

    // The downloader's box.
    auto* content = new QWidget(this);
    auto* box = new QVBoxLayout(content);
    box->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    auto* boxTitle = new QLabel(QStringLiteral("🔗 ") + Texts::textDownloader(), content);
    QFont boxFont = boxTitle->font();
    boxFont.setPointSizeF(boxFont.pointSizeF() * 1.3);
    boxTitle->setFont(boxFont);
    m_downloader = new QCheckBox(content);
    m_downloader->setAccessibleName(Texts::textDownloader());
    connect(m_downloader, &QCheckBox::toggled, this,
            [](bool on) { SettingsStore::write(SettingsKey::plugin_download_v2, on); });
    titleRow->addWidget(boxTitle);
    titleRow->addStretch();
    titleRow->addWidget(m_downloader);
    box->addLayout(titleRow);
    m_box = content;
    column->addWidget(sysRoundedContainer(content, 16, false));
    column->addStretch();

    SettingsViewBinding(SettingsKey::plugin_download_v2).onChange(this, [this] { refresh(); });
    refresh();
}

void PrefPluginView::refresh() {
    const bool on = SettingsStore::read(SettingsKey::plugin_download_v2);
    {
        const QSignalBlocker blocker(m_downloader);
        m_downloader->setChecked(on);
    }
    if (on && !m_download) {
        m_download = new PrefDownload(m_hooks, m_box);
        m_box->layout()->addWidget(m_download);
    } else if (!on && m_download) {
        delete m_download;
        m_download = nullptr;
    }
}
