// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"

#include <QHash>
#include <QList>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <memory>

class LLMChatViewModel;
class LLMConfViewModel;
class LLMConnectSwitchView;
class QLabel;
class QMenu;
class QPropertyAnimation;
class QPushButton;
class QToolButton;
class QVBoxLayout;
struct LLMChatServices;

// The small eye that marks where the context of the next request begins.
QLabel* makeContextMarker(QWidget* parent);

// One stored exchange of a chat: the system prompt (as the chat's style
// says), the user's text and the answer in its state: a spinner while
// waiting, the retry line, then the answer and the error in red. Each text
// copies itself from its context menu. It shows the record's stored texts
// only and is redrawn by its list when the record changes.
class LLMChatRowView : public QWidget {
    Q_OBJECT
public:
    LLMChatRowView(const RLLMChat& chat, LLMChatViewModel& vm, QWidget* parent = nullptr);
    qint64 chatId() const { return m_chat.id; }
    const RLLMChat& chat() const { return m_chat; }
    // Shows the record as given now.
    void setChat(const RLLMChat& chat);
    // Redraws from the record and the chat's prompt style and context mark.
    void refresh();

    QLabel* systemPromptLabel() const { return m_system; }
    QLabel* userLabel() const { return m_user; }
    QLabel* answerLabel() const { return m_answer; }
    QLabel* errorLabel() const { return m_error; }
    QWidget* spinner() const { return m_spinner; }
    QWidget* retryLine() const { return m_retry; }
    QLabel* marker() const { return m_marker; }

private:
    RLLMChat m_chat;
    LLMChatViewModel& m_vm;
    QLabel* m_system = nullptr;
    QLabel* m_marker = nullptr;
    QLabel* m_user = nullptr;
    QWidget* m_spinner = nullptr;
    QWidget* m_retry = nullptr;
    QLabel* m_answer = nullptr;
    QLabel* m_error = nullptr;
};

// The chat's loaded exchanges, oldest first, in a scroll area: the bar that
// loads the next older page (keeping the row in view where it was), the
// rows with dividers, the context mark under the last row when no earlier
// exchange goes with the next request, and a linear scroll to the end
// whenever the chat asks for it.
class LLMMessageListView : public QScrollArea {
    Q_OBJECT
public:
    LLMMessageListView(LLMChatViewModel& vm, QWidget* parent = nullptr);

    QWidget* loadBar() const { return m_loadBar; }
    QLabel* loadBarLabel() const { return m_loadLabel; }
    QLabel* bottomMarker() const { return m_bottomMarker; }
    QList<LLMChatRowView*> rowViews() const;
    LLMChatRowView* rowView(qint64 chatId) const;
    QPropertyAnimation* scrollAnimation() const { return m_scroll; }
    // The next older page in front, the row that was on top kept in place.
    void loadEarlier();
    // Lays the rows out now, so positions and the scroll range are current.
    void fitContent();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    void updateRecords(const QVariantList& keys);
    void scrollToEnd();

    LLMChatViewModel& m_vm;
    QWidget* m_content = nullptr;
    QWidget* m_loadBar = nullptr;
    QLabel* m_loadLabel = nullptr;
    QVBoxLayout* m_rowsColumn = nullptr;
    QLabel* m_bottomMarker = nullptr;
    QPropertyAnimation* m_scroll = nullptr;
    QList<qint64> m_ids;
    QHash<qint64, QWidget*> m_entries;
    QHash<qint64, LLMChatRowView*> m_rowViews;
    bool m_scrollMark = false;
    bool m_appeared = false;
};

// The chat box's editor: Ctrl+Return (with any other modifiers) asks to
// send and is consumed, a held key's repeats are consumed without asking
// again; every other key is the editor's, so Return adds a line.
class LLMChatTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

signals:
    void sendRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The input row under the chat: the editor over the chat's unsent text, as
// high as the channel's box size gives, and the send button.
class LLMBottomChatBoxView : public QWidget {
    Q_OBJECT
public:
    LLMBottomChatBoxView(LLMChatViewModel& vm, QWidget* parent = nullptr);
    LLMChatTextEdit* editor() const { return m_editor; }
    QPushButton* sendButton() const { return m_send; }

private:
    void sync();

    LLMChatViewModel& m_vm;
    LLMChatTextEdit* m_editor = nullptr;
    QPushButton* m_send = nullptr;
    bool m_syncing = false;
};

// The bar over a chat: its connection switcher and the options menu with
// the channel's context and tokens sent (OpenAI-compatible connections
// only), the input box size, the system prompt's style, clearing the chat
// and the LLM window. Each choice is stored on the channel at once.
class LLMChannelOptionsView : public QWidget {
    Q_OBJECT
public:
    LLMChannelOptionsView(LLMChatViewModel& vm, LLMConfViewModel& conf, std::function<void()> openConfWin,
                          QWidget* parent = nullptr);
    LLMConnectSwitchView* switcher() const { return m_switcher; }
    QToolButton* optionsButton() const { return m_button; }
    QMenu* optionsMenu() const { return m_menu; }
    // Fills the menu from the channel as stored now.
    void fillMenu();

private:
    LLMChatViewModel& m_vm;
    std::function<void()> m_openConfWin;
    LLMConnectSwitchView* m_switcher = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
};

// The whole chat over one chat model: the options bar (while the model
// shows it), the message list and the input box.
class LLMChatContainerView : public QWidget {
    Q_OBJECT
public:
    LLMChatContainerView(LLMChatViewModel& vm, LLMConfViewModel& conf, std::function<void()> openConfWin,
                         QWidget* parent = nullptr);
    LLMChatViewModel& viewModel() const { return m_vm; }
    LLMChannelOptionsView* options() const { return m_options; }
    LLMMessageListView* list() const { return m_list; }
    LLMBottomChatBoxView* box() const { return m_box; }

private:
    LLMChatViewModel& m_vm;
    LLMChannelOptionsView* m_options = nullptr;
    LLMMessageListView* m_list = nullptr;
    LLMBottomChatBoxView* m_box = nullptr;
};

// The chat inside another view (the editors' "Chat" inspector tab), over the
// process-wide chat model, which outlives it: every embedded chat shows the
// same exchanges and unsent text, role runs' exchanges included.
class LLMChatEmbedView : public QWidget {
    Q_OBJECT
public:
    LLMChatEmbedView(LLMChatViewModel& vm, LLMConfViewModel& conf, std::function<void()> openConfWin,
                     QWidget* parent = nullptr);
    LLMChatContainerView* container() const { return m_container; }

private:
    LLMChatContainerView* m_container = nullptr;
};

// A floating chat window over a channel with a chat model of its own, which
// goes with the window when it closes (the stored exchanges stay). It closes
// itself when its model's close mark changes; its frame is kept under its
// title and " Window 5".
class LLMChatWin : public QWidget {
    Q_OBJECT
public:
    LLMChatWin(const RLLMChannel& channel, const LLMChatServices& services, LLMConfViewModel& conf,
               std::function<void()> openConfWin, QWidget* parent = nullptr);
    ~LLMChatWin() override;
    static QString frameName();
    LLMChatViewModel& viewModel() const { return *m_vm; }
    LLMChatContainerView* container() const { return m_container; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<LLMChatViewModel> m_vm;
    LLMChatContainerView* m_container = nullptr;
    bool m_closeMark = false;
};
