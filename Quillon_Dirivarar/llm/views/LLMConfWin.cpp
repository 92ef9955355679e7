// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMViews.h"

#include "llm/views/LLMRoleTable.h"

#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMRoleFile.h"
#include "llm/core/LLMTypes.h"
#include "platform/bundle/Bundle.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/CredentialField.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include "platform/objectstore/ObjectStore.h"
#include "velkkit/NumberText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lets the user edit the LLM connections, pick the connection, model and temperature in use, and
// reach the roles, all in one window. Widgets write through the configuration model or the chat
// model, and those models' signals call the reload methods, which fill the widgets again from what
// is stored. While a reload runs, m_filling keeps widget signals from being taken for user
// choices. Connection rows are tied to their connection by key, held in the name item and in the
// widgets' object names, so handlers don't depend on row numbers. Closing the window hides it and
// keeps its state.
enum Column { name, proto, host, apiKey, models, noV1, test, columnCount };

QLabel* sectionTitle(const QString& mark, const QString& text, QWidget* parent) {
    auto* label = new QLabel(mark + u' ' + text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QToolButton* smallButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(objectName);
    button->setMinimumSize(24, 20);
    return button;
}

QString protoName(RLLMAPIProtocol proto) {
    switch (proto) {
    case RLLMAPIProtocol::chatgpt:
        return QStringLiteral("ChatGPT");
    case RLLMAPIProtocol::ollama:
        return QStringLiteral("Ollama");
    case RLLMAPIProtocol::apple:
        return QStringLiteral("Apple");
    }
    // Reached for a value outside the enumerators, which then shows as an empty name.
    return QString();
}

// What decides the table's cells: the rows, and which columns each shows.
QStringList tableShape(const QList<RLLMConnect>& connects) {
    // One entry for each connection, in order: key "a" with protocol code 2 gives "a:2". Adding,
    // removing, reordering or changing a protocol alters the list; editing a name or host does
    // not, so reloadConnections can leave the fields alone.
    QStringList shape;
    for (const RLLMConnect& c : connects)
        shape << c.connectKey + u':' + QString::number(storedCode(c.proto));
    return shape;
}

} // namespace

LLMConfView::LLMConfView(LLMConfViewModel& conf, LLMChatViewModel& chat, QWidget* parent)
    : QWidget(parent), m_conf(conf), m_chat(chat) {
    setObjectName(QStringLiteral("LLMConfView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);
    // The sections come before the reload calls, which write straight into the table, pickers and
    // role section made here.
    column->addWidget(makeConnectionsSection());
    column->addWidget(makeActivatedSection());
    column->addWidget(makeRolesSection(), 1);
    reloadConnections();
    reloadActivated();
    reloadRoles();
    // The connection picker lists validated connections by name, so a change to the connections
    // has to refresh it as well as the table.
    connect(&conf, &LLMConfViewModel::connectsChanged, this, [this] {
        reloadConnections();
        reloadActivated();
    });
    connect(&conf, &LLMConfViewModel::testingChanged, this, &LLMConfView::refreshTestButtons);
    connect(&conf, &LLMConfViewModel::rolesChanged, this, &LLMConfView::reloadRoles);
    connect(&chat, &LLMChatViewModel::changed, this, &LLMConfView::reloadActivated);
}

QWidget* LLMConfView::makeConnectionsSection() {
    auto* section = new QWidget(this);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->addWidget(sectionTitle(QStringLiteral("◈"), MText::sysConnections(), section));
    auto* info = new QLabel(QStringLiteral("(i)"), section);
    info->setToolTip(Texts::textSupportsAiServicesCompatibleWithTheChatgptPr());
    header->addWidget(info);
    header->addStretch();
    auto* add = smallButton(QStringLiteral("+"), QStringLiteral("addConnection"), section);
    add->setToolTip(MText::sysAdd());
    add->setAccessibleName(sectionCommand(MText::sysAdd(), MText::sysConnections()));
    connect(add, &QToolButton::clicked, this, [this] { m_conf.addDefaultConnection(); });
    header->addWidget(add);
    auto* remove = smallButton(QStringLiteral("−"), QStringLiteral("removeConnection"), section);
    remove->setToolTip(MText::sysRemove());
    remove->setAccessibleName(sectionCommand(MText::sysRemove(), MText::sysConnections()));
    remove->setEnabled(false);
    connect(remove, &QToolButton::clicked, this, [this] { m_conf.deleteSelectedConnections(); });
    // Enabled from the model's selection, not the table's, since that is what the delete command
    // works on.
    connect(&m_conf, &LLMConfViewModel::connectsChanged, remove,
            [this, remove] { remove->setEnabled(!m_conf.selectionConnect().isEmpty()); });
    header->addWidget(remove);
    column->addLayout(header);

    // The header labels are given in the order of the Column enum, whose values serve as column
    // indexes throughout. A new column needs its enumerator before columnCount and its label at
    // the same position.
    m_table = new QTableWidget(0, columnCount, section);
    m_table->setObjectName(QStringLiteral("connectionTable"));
    m_table->setHorizontalHeaderLabels({MText::sysName(), Texts::textPrototype(), MText::sysHost(), MText::sysApiKey(),
                                        MText::sysModels(), MText::sysRemove() + QStringLiteral(" /v1 <think>"),
                                        QString()});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(name, 80);
    m_table->setColumnWidth(proto, 100);
    m_table->setColumnWidth(host, 150);
    // The switch's column is as wide as its title, which is longer than a check box.
    m_table->horizontalHeader()->setSectionResizeMode(noV1, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMaximumHeight(130);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        // A rebuild clears the table's selection and sets it again, and without this check those
        // steps would overwrite the model's selection.
        if (m_filling)
            return;
        QSet<QString> keys;
        // selectedRows gives one index for each fully selected row, so a row of seven cells adds
        // its key once.
        for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
            if (QTableWidgetItem* item = m_table->item(index.row(), name))
                keys.insert(item->data(Qt::UserRole).toString());
        m_conf.setSelectionConnect(keys);
    });
    // The menu acts on the model's selection, not on the row under the pointer. The position
    // arrives in viewport coordinates, hence the mapping through the viewport rather than the
    // table.
    connect(m_table, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(MText::sysDelete(), this, [this] { m_conf.deleteSelectedConnections(); });
        menu.addSeparator();
        menu.addAction(MText::sysDuplicate(), this, [this] { m_conf.duplicateSelectedConnections(); });
        menu.exec(m_table->viewport()->mapToGlobal(at));
    });
    column->addWidget(m_table);
    return section;
}

// Has two paths: with an unchanged shape it updates the switches and test buttons in place,
// otherwise it builds the rows anew. Rebuilding at every change would replace a field while the
// user is typing in it.
void LLMConfView::reloadConnections() {
    const QList<RLLMConnect> connects = m_conf.connects();
    const QStringList shape = tableShape(connects);
    // The shape of the last build is kept as a property on the table. An empty list goes on to the
    // rebuild, which sets the row count to zero after the last connection is removed.
    if (m_table->property("shape").toStringList() == shape && !shape.isEmpty()) {
        // The fields keep what is being typed; a box shows what is stored
        // (a click the store refused is undone).
        for (const RLLMConnect& c : connects)
            if (auto* toggle = m_table->findChild<QCheckBox*>(QStringLiteral("noV1:") + c.connectKey);
                toggle && toggle->isChecked() != c.noV1) {
                // With signals on, setChecked would emit toggled and send the value back to
                // setNoV1. If false is stored and the user's click left the box on, it goes back
                // to off without another store.
                const QSignalBlocker quiet(toggle);
                toggle->setChecked(c.noV1);
            }
        refreshTestButtons();
        return;
    }
    // Set before the contents are cleared, as that already changes the selection, and held until
    // the selected rows are marked again.
    m_filling = true;
    m_table->setProperty("shape", shape);
    m_table->clearContents();
    m_table->setRowCount(int(connects.size()));
    for (int row = 0; row < connects.size(); ++row) {
        // This local variable hides QObject's connect inside the loop, which is why the calls
        // below name the class.
        RLLMConnect connect = connects[row];
        const QString key = connect.connectKey;
        // The name column's item carries the key (and the selection); its line edit covers it.
        auto* item = new QTableWidgetItem;
        item->setData(Qt::UserRole, key);
        m_table->setItem(row, name, item);
        // Makes a text cell that stores itself through the given model method. The handler
        // captures the key, so it still reaches its connection if rows shift. editingFinished
        // comes on Return or loss of focus, so a half-typed text is not stored at each keystroke.
        // For key "a" the name cell, column 0, is called "cell:a:0".
        const auto lineEdit = [this, row, key](int col, const QString& text,
                                               void (LLMConfViewModel::*store)(const QString&, const QString&)) {
            auto* edit = new QLineEdit(text, m_table);
            edit->setObjectName(QStringLiteral("cell:%1:%2").arg(key).arg(col));
            QObject::connect(edit, &QLineEdit::editingFinished, this,
                             [this, edit, key, store] { (m_conf.*store)(key, edit->text()); });
            m_table->setCellWidget(row, col, edit);
            return edit;
        };
        lineEdit(name, connect.name, &LLMConfViewModel::setName);
        auto* protos = new QComboBox(m_table);
        protos->setObjectName(QStringLiteral("proto:") + key);
        // A stored protocol that is no longer offered for new connections is added to this row's
        // list. Without it findData would return -1 and the box would show no choice.
        QList<RLLMAPIProtocol> offered = protocolsForNewConnections();
        if (!offered.contains(connect.proto))
            offered << connect.proto;
        for (RLLMAPIProtocol p : offered)
            protos->addItem(protoName(p), int(storedCode(p)));
        protos->setCurrentIndex(protos->findData(int(storedCode(connect.proto))));
        // activated comes from a user's choice and not from setCurrentIndex, so showing the stored
        // protocol above does not store it again. A code that matches no protocol falls back to
        // chatgpt.
        QObject::connect(protos, &QComboBox::activated, this, [this, protos, key] {
            m_conf.setProto(
                key, enumFromCode<RLLMAPIProtocol>(protos->currentData().toInt()).value_or(RLLMAPIProtocol::chatgpt));
        });
        m_table->setCellWidget(row, proto, protos);
        // An Apple connection leaves the host, key, models and switch cells empty; its test cell
        // is still built after this branch.
        if (connect.proto == RLLMAPIProtocol::apple) {
            m_table->setCellWidget(row, test, nullptr);
        } else {
            // The Ollama host is stored apart from the other host, so changing the protocol shows
            // the other address without overwriting the first. The change of protocol also changes
            // the shape, which makes the row be rebuilt with the right field.
            if (connect.proto == RLLMAPIProtocol::ollama)
                lineEdit(host, connect.hostOllama, &LLMConfViewModel::setHostOllama);
            else
                lineEdit(host, connect.host, &LLMConfViewModel::setHost);
            auto* secret = new QLineEdit(m_table);
            secret->setObjectName(QStringLiteral("apiKey:") + key);
            // A key the keychain refuses is said by the model and used for the session.
            new CredentialField(secret, nullptr, connect.loadApiKey(),
                                [this, key](const QString& typed) { return m_conf.setApiKey(key, typed); });
            m_table->setCellWidget(row, apiKey, secret);
            lineEdit(models, connect.models, &LLMConfViewModel::setModels);
            auto* toggle = new QCheckBox(m_table);
            toggle->setObjectName(QStringLiteral("noV1:") + key);
            // Said by its column's title, as the header shows it.
            if (const QTableWidgetItem* title = m_table->horizontalHeaderItem(noV1))
                toggle->setAccessibleName(title->text());
            // Set before toggled is connected, so filling in the stored value does not write it
            // back.
            toggle->setChecked(connect.noV1);
            QObject::connect(toggle, &QCheckBox::toggled, this, [this, key](bool on) { m_conf.setNoV1(key, on); });
            m_table->setCellWidget(row, noV1, toggle);
        }
        // A table cell takes a single widget, so the button and the check mark share a small
        // container.
        auto* cell = new QWidget(m_table);
        auto* cellRow = new QHBoxLayout(cell);
        cellRow->setContentsMargins(2, 0, 2, 0);
        auto* button = new QPushButton(MText::sysTest(), cell);
        button->setObjectName(QStringLiteral("test:") + key);
        QObject::connect(button, &QPushButton::clicked, this, [this, key] {
            // The running test's own button stops it: a server that never
            // answers holds nobody for the connection's whole time-out.
            if (m_conf.isTesting() && m_conf.testingConnectID() == key) {
                m_conf.stopConnectionTest();
                return;
            }
            // Read again by key at the click, so the test uses edits stored since the row was
            // built. If the connection has been deleted meanwhile, nothing is tested.
            if (const auto stored = ObjectStore::object<RLLMConnect>(key))
                m_conf.testConnection(*stored);
        });
        cellRow->addWidget(button);
        auto* mark = new QLabel(QStringLiteral("✓"), cell);
        mark->setObjectName(QStringLiteral("validated:") + key);
        mark->setStyleSheet(QStringLiteral("color: green;"));
        cellRow->addWidget(mark);
        m_table->setCellWidget(row, test, cell);
        if (m_conf.selectionConnect().contains(key))
            m_table->selectRow(row);
    }
    // Cleared only after the last row is selected; from here a change of selection is the user's
    // and goes to the model.
    m_filling = false;
    refreshTestButtons();
}

// The button sits inside the cell's container, so it is looked up by object name through all
// descendants. The result is null when the table has no row for the key.
QPushButton* LLMConfView::testButton(const QString& connectKey) const {
    return m_table->findChild<QPushButton*>(QStringLiteral("test:") + connectKey);
}

// Brings the buttons and check marks in line with the model, after a reload and whenever the
// testing state changes. It looks widgets up by key, so a connection without a row yet is passed
// over.
void LLMConfView::refreshTestButtons() {
    for (const RLLMConnect& connect : m_conf.connects()) {
        if (QPushButton* button = testButton(connect.connectKey)) {
            const bool running = m_conf.isTesting() && m_conf.testingConnectID() == connect.connectKey;
            // One test runs at a time. While "a" is being tested, its button stays enabled and
            // reads Stop, and the button of "b" is disabled and reads Test; with no test running
            // both are enabled.
            button->setEnabled(!m_conf.isTesting() || running);
            button->setText(running ? MText::sysStop() : MText::sysTest());
        }
        if (auto* mark = m_table->findChild<QLabel*>(QStringLiteral("validated:") + connect.connectKey))
            mark->setVisible(connect.validated);
    }
}

QWidget* LLMConfView::makeActivatedSection() {
    auto* section = new QWidget(this);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->addWidget(sectionTitle(QStringLiteral("◆"), MText::sysActivated(), section));
    auto* info = new QLabel(QStringLiteral("(i)"), section);
    info->setToolTip(Texts::textSetTheAiConfigurationUsedForTheActionListThe());
    header->addWidget(info);
    header->addStretch();
    column->addLayout(header);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(10);
    body->addWidget(new QLabel(MText::sysConnect(), section));
    m_connectPicker = new QComboBox(section);
    m_connectPicker->setObjectName(QStringLiteral("activatedConnection"));
    m_connectPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Stores the key held as item data, not the shown name, which may be shortened and need not be
    // unique.
    connect(m_connectPicker, &QComboBox::activated, this, [this] {
        if (!m_filling)
            m_chat.selectConnection(m_connectPicker->currentData().toString());
    });
    body->addWidget(m_connectPicker);
    body->addWidget(new QLabel(MText::sysModel(), section));
    m_modelPicker = new QComboBox(section);
    m_modelPicker->setObjectName(QStringLiteral("activatedModel"));
    m_modelPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_modelPicker, &QComboBox::activated, this, [this] {
        if (m_filling)
            return;
        // The blank first entry carries a null value and clears the channel's model; any other
        // entry stores its full model name.
        const QVariant value = m_modelPicker->currentData();
        m_chat.setChannelModelKey(value.isNull() ? std::nullopt : std::optional<QString>(value.toString()));
    });
    body->addWidget(m_modelPicker);
    body->addWidget(new QLabel(Texts::textTemperature(), section));
    m_temperPicker = new QComboBox(section);
    m_temperPicker->setObjectName(QStringLiteral("activatedTemperature"));
    // Filled once, as reloadActivated just selects among these entries. The label has one decimal
    // in the locale's form, while the item data keeps the number, so nothing has to be parsed back
    // from the text.
    for (float value : LLMChatViewModel::temperature())
        m_temperPicker->addItem(Double::fieldLocale().toString(double(value), 'f', 1), double(value));
    connect(m_temperPicker, &QComboBox::activated, this, [this] {
        if (!m_filling)
            m_chat.setChannelTemper(float(m_temperPicker->currentData().toDouble()));
    });
    body->addWidget(m_temperPicker);
    body->addStretch();
    m_chatTest = new QPushButton(Texts::textChatTest(), section);
    m_chatTest->setObjectName(QStringLiteral("chatTest"));
    // Shown once the launch says how chat windows open (setChatOpener).
    m_chatTest->hide();
    body->addWidget(m_chatTest);
    column->addLayout(body);
    return section;
}

// Shows the test button and ties it to the given function. Each call adds a handler and removes
// none, so after two calls one click runs both functions.
void LLMConfView::setChatOpener(std::function<void()> open) {
    m_chatTest->show();
    connect(m_chatTest, &QPushButton::clicked, this, std::move(open));
}

// Refills the connection and model pickers and selects what the chat model holds. It runs at each
// change of the chat model and of the connections, so a choice made in a picker comes back through
// here.
void LLMConfView::reloadActivated() {
    m_filling = true;
    m_connectPicker->clear();
    for (const RLLMConnect& connect : LLMDBHelper::fetchValidatedConnections())
        m_connectPicker->addItem(ShownText::forLine(connect.name), connect.connectKey);
    // A chat connection that is not among the validated ones gives -1, and the picker then shows
    // no selection.
    m_connectPicker->setCurrentIndex(m_connectPicker->findData(m_chat.connectKey()));
    // The chat may have no connection, so the pointer is tested first; the model picker then stays
    // visible. It is hidden for an Apple connection.
    const bool onDevice = m_chat.connect() && m_chat.connect()->proto == RLLMAPIProtocol::apple;
    m_modelPicker->setVisible(!onDevice);
    m_modelPicker->clear();
    // Must stay the first entry: index 0 is selected below when the channel has no model key.
    m_modelPicker->addItem(QString(), QVariant());
    // A model's name is the service's: a line's worth shows, the name itself is chosen.
    for (const QString& model : m_chat.connectModels())
        m_modelPicker->addItem(ShownText::forLine(model), model);
    // A stored model missing from the connection's list gives -1, so the picker stays unselected
    // rather than showing a wrong model.
    m_modelPicker->setCurrentIndex(m_chat.channelModelKey() ? m_modelPicker->findData(*m_chat.channelModelKey()) : 0);
    // Floats are compared with a tolerance, since 0.7 held as a float and widened to double is
    // about 0.69999999. That is well within 1e-4 of 0.7, while 0.8 is far outside. With no match
    // the index stays -1 and the picker shows nothing.
    int temper = -1;
    for (int i = 0; i < m_temperPicker->count(); ++i)
        if (qAbs(m_temperPicker->itemData(i).toDouble() - double(m_chat.channelTemper())) < 1e-4)
            temper = i;
    m_temperPicker->setCurrentIndex(temper);
    m_filling = false;
}

QWidget* LLMConfView::makeRolesSection() {
    // Kept in m_roles as well as returned, because reloadRoles uses it from the constructor
    // onwards.
    m_roles = new LLMRoleSection(m_conf, this);
    return m_roles;
}

void LLMConfView::reloadRoles() {
    m_roles->reload();
}

// ---- the window

LLMConfWin::LLMConfWin(LLMConfViewModel& conf, LLMChatViewModel& chat, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("LLMConfWin"));
    setWindowTitle(QStringLiteral("LLM"));
    auto* column = new QVBoxLayout(this);
    m_view = new LLMConfView(conf, chat, this);
    column->addWidget(m_view);
    // The default size, set before restore so that a stored frame can replace it; the centring
    // below also depends on it.
    resize(900, 600);
    if (!WindowFrameAutosave::restore(this, frameName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

LLMConfWin::~LLMConfWin() {
    LogMan::app().trace(QStringLiteral("-- LLM Conf Window deinit"));
}

// Stores the frame while the window still has it, then hides. Ignoring the event makes close()
// return false and leaves the window and its view alive, so they can be shown again as they were.
void LLMConfWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameName());
    // Kept by the window opener: closing only hides it.
    hide();
    event->ignore();
}

void LLMConfWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Frames set before the window is shown, by the constructor's resize, restore or centring, are
    // not written back to the store.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

void LLMConfWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // As with moves, a size is stored only while the window is on view, so the 900x600 default
    // does not replace a stored frame during construction.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}
