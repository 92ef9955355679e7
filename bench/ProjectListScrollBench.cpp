// SPDX-License-Identifier: GPL-3.0-or-later
// Scrolling the project table over 10,000 projects with tasks, page by page,
// on the offscreen platform: the model column drawn as the engine, model,
// language and marks cell against the same table drawing only the model's
// key. Target: at most 1.1 times the key-only table.
//
// Without arguments it runs the Google benchmark, both tables side by side in
// one process. With --cell=new or --cell=key [--passes=N] it only scrolls that
// table N times (default 3), for whole-process timings of one against the other;
// --shot=FILE.png saves a picture of the table afterwards.

#include "data/MDBHelper.h"
#include "data/RModel.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectRowDelegate.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"

#include "PipelineStandIns.h"
#include "SideBySide.h"
#include "SilentShellPort.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kProjects = 10'000;

// Today's cell: the model's key as plain item text.
class KeyOnlyDelegate : public ProjectRowDelegate {
public:
    using ProjectRowDelegate::ProjectRowDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() != ProjectListModel::model) {
            ProjectRowDelegate::paint(painter, option, index);
            return;
        }
        const auto* list = static_cast<const ProjectListModel*>(index.model());
        const RProject& p = list->project(index.row());
        QStyleOptionViewItem opt = option;
        opt.index = index;
        opt.features |= QStyleOptionViewItem::HasDisplay;
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.text = p.fileKind == ProjectFileKind::stream ? QString() : p.model.key<RModel>().value_or(QString());
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }
};

// 10,000 projects with a latest task each, over every engine, with models,
// languages (some detected, some found by the run) and option marks.
void fillDatabase() {
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0));
    const QStringList models{"ggml-tiny", "ggml-base", "ggml-small", "ggml-medium", "ggml-large-v3"};
    const TranscribeEngine engines[] = {TranscribeEngine::localWhisper, TranscribeEngine::localWhisper,
                                        TranscribeEngine::localWhisper, TranscribeEngine::whisperkit,
                                        TranscribeEngine::deepgram,     TranscribeEngine::parakeet,
                                        TranscribeEngine::apple};
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& key : models) {
            RModel m;
            m.modelKey = key;
            m.fileName = key + ".bin";
            m.state = QNModelState::downloaded;
            t.put(m);
        }
        for (int i = 0; i < kProjects; ++i) {
            RProject p;
            p.projectId = QStringLiteral("bench-%1").arg(i, 5, 10, QLatin1Char('0'));
            p.fileName = QStringLiteral("recording %1.mp4").arg(i);
            p.createTime = start.addSecs(i * 60);
            p.audioLen = 60'000 + (i * 7919) % 3'600'000;
            p.engine = engines[i % 7];
            p.model = Link<RModel>(models.at(i % models.size()));
            p.modelWK = QStringLiteral("openai_whisper-large-v3");
            p.modelParakeet = QStringLiteral("parakeet-tdt-0.6b-v3-coreml");
            p.modelApple = QStringLiteral("en_US");
            p.dgTier = DeepGramTier::nova3;
            p.dgDiarize = i % 2 == 0;
            p.lang = i % 3 == 0 ? QStringLiteral("auto") : i % 3 == 1 ? QStringLiteral("autoDetect") : "de";
            if (i % 5 == 0)
                p.langDetected = QStringLiteral("fr");
            p.prompt = i % 4 == 0 ? QStringLiteral("Names: Zerthimon") : QString();
            p.chunkMode = i % 6 == 0;
            p.whisperEnglish = i % 8 == 0;
            if (i % 10 == 0) {
                p.wrap = RWrap::inlineBreak;
                p.segmentMaxLen = 42;
            }
            p.state = i % 3 == 0 ? ProjectState::finished : ProjectState::waitExec;
            RTask task;
            task.taskId = p.projectId + QStringLiteral("-task");
            task.project = Link<RProject>(p.projectId);
            task.state = i % 3 == 0 ? TaskState::finished : TaskState::inited;
            task.lang = i % 2 == 0 ? QStringLiteral("ja") : p.lang;
            p.latestTask = Link<RTask>::to(task);
            t.put(task);
            t.put(p);
        }
    });
}

struct Table {
    BenchPipeline pipeline;
    SilentShellPort shellPort;
    ShellState shell{pipeline.global, shellPort};
    std::unique_ptr<ProjectListModel> model;

    Table() {
        pipeline.global.reloadProjects();
        model = std::make_unique<ProjectListModel>(shell);
    }
};

std::unique_ptr<QTableView> makeView(ProjectListModel& model, bool newCell) {
    auto view = std::make_unique<QTableView>();
    view->setModel(&model);
    if (newCell)
        view->setItemDelegate(new ProjectRowDelegate(view.get()));
    else
        view->setItemDelegate(new KeyOnlyDelegate(view.get()));
    view->verticalHeader()->setDefaultSectionSize(28);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->resize(1200, 800);
    view->setColumnWidth(ProjectListModel::name, 320);
    view->setColumnWidth(ProjectListModel::model, 360);
    view->show();
    QApplication::processEvents();
    return view;
}

// From the top to the bottom a page at a time, each page drawn at once.
void scrollThrough(QTableView& view) {
    QScrollBar* bar = view.verticalScrollBar();
    for (int v = 0;; v += bar->pageStep()) {
        bar->setValue(std::min(v, bar->maximum()));
        view.viewport()->repaint();
        if (v >= bar->maximum())
            break;
    }
    bar->setValue(0);
}

void BM_ModelCellScroll(benchmark::State& state) {
    Table table;
    auto keyView = makeView(*table.model, false);
    auto cellView = makeView(*table.model, true);
    // Latest tasks and the symbol pixmaps are read on the first pass of each.
    scrollThrough(*keyView);
    scrollThrough(*cellView);
    SideBySide sides;
    for (auto _ : state)
        sides.round([&] { scrollThrough(*keyView); }, [&] { scrollThrough(*cellView); });
    sides.report(state, "model_cell");
    std::printf("scrolling %d projects: model cell over key-only cell %.3f (target <= 1.1)\n", kProjects,
                state.counters["ratio"].value);
}
BENCHMARK(BM_ModelCellScroll)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

int scrollOnly(bool newCell, int passes, const QString& shot) {
    Table table;
    auto view = makeView(*table.model, newCell);
    for (int i = 0; i < passes; ++i)
        scrollThrough(*view);
    if (!shot.isEmpty())
        view->grab().save(shot);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<bool> newCell;
    int passes = 3;
    QString shot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cell=new") == 0)
            newCell = true;
        else if (std::strcmp(argv[i], "--cell=key") == 0)
            newCell = false;
        else if (std::strncmp(argv[i], "--passes=", 9) == 0)
            passes = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--shot=", 7) == 0)
            shot = QString::fromLocal8Bit(argv[i] + 7); // a picture of the table at the end
    }
    QTemporaryDir dir;
    useOwnHome(dir.path().toUtf8());
    QApplication app(argc, argv);
    int rc = 0;
    {
        MDBHelper database(dir.filePath(QStringLiteral("default.sqlite")));
        ObjectStore::open();
        fillDatabase();
        if (newCell) {
            rc = scrollOnly(*newCell, passes, shot);
        } else {
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }
    return rc;
}
