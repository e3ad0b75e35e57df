// Frame cost of the ranking list with many ranked players: the first frame after the rows
// arrive, then frames scrolling through the list 40 px at a time, back to back. Run under Xvfb
// with software OpenGL:
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic
//       build/client/tests/ranking_list_bench [--rows 10000] [--frames 300]
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchStatistics.h"
#include "Common/LanguageManager.h"
#include "Common/Services.h"
#include "Common/UserPreferences.h"
#include "Title/TabMenu/Ranking/RankingPlayersModel.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

namespace {
using Zelbar::Tests::Percentile;
using Zelbar::Title::TabMenu::Ranking::RankingPlayerEntity;

// The ranking page's list as it lays it out: a ListView of RankingRow delegates.
constexpr const char* ListQml = R"(import QtQuick
import Zelbar
ListView {
    id: list
    property var rows
    clip: true
    model: rows
    delegate: RankingRow { width: list.width }
}
)";

QList<RankingPlayerEntity> Rows(int count) {
    QList<RankingPlayerEntity> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.append({i + 1, QStringLiteral("player-%1").arg(i), QStringLiteral("Player %1").arg(i),
                     100000 - i, QStringLiteral("rating"), QString::number(15 - (i * 16 / count)),
                     i % 7 == 0});
    }
    return rows;
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("rows"), QStringLiteral("Ranked players."),
                      QStringLiteral("n"), QStringLiteral("10000")});
    parser.addOption({QStringLiteral("frames"), QStringLiteral("Scrolling frames to measure."),
                      QStringLiteral("n"), QStringLiteral("300")});
    parser.addHelpOption();
    parser.process(app);
    const int rowCount = parser.value(QStringLiteral("rows")).toInt();
    const auto frameCount = parser.value(QStringLiteral("frames")).toULongLong();

    QTemporaryDir folder;
    // The rows' texts take the language's font.
    Zelbar::Common::UserPreferences::SetSettingsFilePath(
        folder.filePath(QStringLiteral("preferences.ini")));
    Zelbar::Common::Services::Parts parts;
    parts.language = std::make_unique<Zelbar::Common::LanguageManager>(
        Zelbar::Common::UserPreferences::Instance());
    Zelbar::Common::Services services(std::move(parts));
    const auto file = folder.filePath(QStringLiteral("RankingListBench.qml"));
    QFile qml(file);
    if (!qml.open(QIODevice::WriteOnly) || qml.write(ListQml) <= 0) {
        return 1;
    }
    qml.close();
    Zelbar::Title::TabMenu::Ranking::RankingPlayersModel model;
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setInitialProperties({{QStringLiteral("rows"), QVariant::fromValue(&model)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(QColor(0xff, 0xf4, 0xdc));
    // The list's share of the 390 x 844 window on the ranking page.
    view.resize(366, 620);
    view.setSource(QUrl::fromLocalFile(file));
    if (view.status() != QQuickView::Ready) {
        for (const auto& error : view.errors()) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        }
        return 1;
    }
    view.show();
    auto* list = view.rootObject();

    enum class Phase { Settling, FirstFrame, Scrolling } phase = Phase::Settling;
    double firstFrameMs = 0;
    std::vector<double> intervals;
    QElapsedTimer clock;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (phase == Phase::FirstFrame) {
            firstFrameMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            phase = Phase::Scrolling;
        } else if (phase == Phase::Scrolling) {
            intervals.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (intervals.size() == frameCount) {
                app.quit();
                return;
            }
        } else {
            return;
        }
        clock.restart();
        list->setProperty("contentY", list->property("contentY").toDouble() + 40);
    });
    // The empty list's first frames (shaders, glyphs) pass before the rows arrive.
    QTimer::singleShot(1500, &app, [&] {
        const auto rows = Rows(rowCount);
        phase = Phase::FirstFrame;
        clock.start();
        model.SetPlayers(rows, QStringLiteral("player-%1").arg(rowCount / 2));
    });
    if (app.exec() != 0 || intervals.size() < 2) {
        std::fprintf(stderr, "no frames measured\n");
        return 1;
    }
    std::printf("ranking list, %d rows, %dx%d, frames %zu\n", rowCount, view.width(), view.height(),
                intervals.size());
    std::printf("first frame after the rows ms: %.2f\n", firstFrameMs);
    std::printf("scrolling frame ms: median %.2f  p90 %.2f  p99 %.2f  max %.2f\n",
                Percentile(intervals, 0.5), Percentile(intervals, 0.9), Percentile(intervals, 0.99),
                *std::max_element(intervals.begin(), intervals.end()));
    return 0;
}
