// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class ModelAppleViewModel;
class QLabel;
class QPushButton;
class QTableWidget;

// The system recognizer's page of the model settings: the locales it knows,
// which are installed, and what installs the others.
class ModelAppleView : public QWidget {
    Q_OBJECT
public:
    using ShowMessage = std::function<void(const QString& message)>;

    // showMessage: where the answer of a download goes (an error alert unless given).
    explicit ModelAppleView(ModelAppleViewModel& catalogue, ShowMessage showMessage = {}, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QLabel* footer() const { return m_footer; }
    QPushButton* refreshButton() const { return m_refresh; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    ModelAppleViewModel& m_catalogue;
    ShowMessage m_showMessage;
    QTableWidget* m_table;
    QLabel* m_footer;
    QPushButton* m_refresh;
};
