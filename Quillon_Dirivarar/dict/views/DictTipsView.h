// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <QString>
#include <QUrl>

#include <functional>

class DictConfViewModel;
class QLabel;

// The help page of the dictionary editor: five sections (translation
// entries, correcting transcripts, where dictionaries apply, import and
// export, other hints), each a heading and dashed lines of text, and in the
// fourth a picture of the table that opens in the desktop's image viewer
// when clicked.
class DictTipsView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kPictureWidth = 300;
    static constexpr int kPictureRadius = 8;

    // sectionBottom: the space under every section heading.
    DictTipsView(DictConfViewModel& vm, double sectionBottom, QWidget* parent = nullptr);

    // The picture's file among the resources (":/dict/dictimport.webp").
    static QString pictureResource();
    QLabel* picture() const { return m_picture; }

    // Opens a copy of the picture with the default application; nothing when
    // the picture is missing. The opener is the desktop's unless replaced.
    bool openPicture();
    void setPictureSource(QString resourcePath) { m_source = std::move(resourcePath); }
    void setOpener(std::function<bool(const QUrl&)> opener) { m_opener = std::move(opener); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[maybe_unused]] DictConfViewModel& m_vm;
    QLabel* m_picture = nullptr;
    QString m_source;
    std::function<bool(const QUrl&)> m_opener;
};
