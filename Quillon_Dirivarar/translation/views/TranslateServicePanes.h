// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/views/TranslateServicePane.h"
#include "vocab/SettingsEnums.h"

#include <memory>

class CloudGoogleTranslate;
class LibreTranslator;
class QComboBox;

// DeepL: the host type (free, paid, local), the address of that type, the
// key (free and paid only) and the threads. The free type's address is kept
// at DeepL's free endpoint; switching to paid or local fills an empty address
// with the paid endpoint or the local server on port 1188.
class TDeeplView : public TranslateServicePane {
    Q_OBJECT
public:
    static inline const QString dlHostFree = QStringLiteral("https://api-free.deepl.com/v2/translate");
    static inline const QString dlHostPro = QStringLiteral("https://api.deepl.com/v2/translate");
    static inline const QString dlHostLocal1 = QStringLiteral("http://127.0.0.1:1188/translate");

    explicit TDeeplView(TranslatePaneHooks hooks, QWidget* parent = nullptr);

    QComboBox* hostTypePicker() const { return m_type; }
    QLineEdit* hostField() const { return m_host; }
    QWidget* keyBlock() const { return m_keyBlock; }
    QWidget* localHints() const { return m_localHints; }
    QLabel* keyLabel() const { return m_keyLabel; }

    // What a change of the type writes.
    static void applyHostType(DeepLHostType type);

protected:
    CancelRequest sendTest(TranslateReply reply) override;

private:
    void showType();

    QComboBox* m_type = nullptr;
    QLineEdit* m_host = nullptr;
    QWidget* m_keyBlock = nullptr;
    QLabel* m_keyLabel = nullptr;
    QWidget* m_localHints = nullptr;
};

// Microsoft Translator: endpoint, subscription key and region.
class TMicrosoftView : public TranslateServicePane {
    Q_OBJECT
public:
    explicit TMicrosoftView(TranslatePaneHooks hooks, QWidget* parent = nullptr);

protected:
    std::optional<QString> precondition() const override;
    CancelRequest sendTest(TranslateReply reply) override;
};

// Google Cloud Translation with an API key. Its test is its own request
// through the Cloud client: the key in the "X-goog-api-key" header, the
// parameters q, target, source, format and model as query items; a refusal
// shows the service's status and message, an empty translation the warning.
class TGoogleView : public TranslateServicePane {
    Q_OBJECT
public:
    explicit TGoogleView(TranslatePaneHooks hooks, QWidget* parent = nullptr);
    ~TGoogleView() override;

protected:
    std::optional<QString> precondition() const override;
    CancelRequest sendTest(TranslateReply reply) override;

private:
    std::unique_ptr<CloudGoogleTranslate> m_client;
};

// The Google web translator: no fields, only the threads.
class TGoogleFreeView : public TranslateServicePane {
    Q_OBJECT
public:
    explicit TGoogleFreeView(TranslatePaneHooks hooks, QWidget* parent = nullptr);

protected:
    CancelRequest sendTest(TranslateReply reply) override;
};

// A LibreTranslate server: its address, tested as typed and without a key.
class TLibreView : public TranslateServicePane {
    Q_OBJECT
public:
    static inline const QString projectPage = QStringLiteral("https://github.com/LibreTranslate/LibreTranslate");

    explicit TLibreView(TranslatePaneHooks hooks, QWidget* parent = nullptr);
    ~TLibreView() override;

protected:
    std::optional<QString> precondition() const override;
    CancelRequest sendTest(TranslateReply reply) override;

private:
    std::unique_ptr<LibreTranslator> m_client;
};

// The on-device translation pane: this system has no on-device translation,
// so it says so and offers nothing else.
class TAppleViewUnavailable : public QWidget {
    Q_OBJECT
public:
    explicit TAppleViewUnavailable(QWidget* parent = nullptr);
};

// The settings pane of an engine switch by its setting's name
// ("translate_engine_enable_deepl", ...); null for a name without one.
QWidget* makeTranslationPane(const QString& switchName, const TranslatePaneHooks& hooks, QWidget* parent);
