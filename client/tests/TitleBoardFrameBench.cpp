// Frame cost of the title's two turning boards at the size they take on a phone-shaped window,
// drawn into a texture at a share of that size. Frames are requested back to back, so the
// interval between two is what one costs. Run under Xvfb with software OpenGL:
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic
//       build/client/tests/title_board_frame_bench [--scale 0.75] [--frames 200]
// (`make bench` runs it so.)
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchStatistics.h"
#include "Title/TitleBoardController.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

namespace {
using Zelbar::Tests::Percentile;
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("scale"), QStringLiteral("Share of the stage's pixels drawn."),
                      QStringLiteral("share"), QStringLiteral("0.75")});
    parser.addOption({QStringLiteral("frames"), QStringLiteral("Frames to measure."),
                      QStringLiteral("n"), QStringLiteral("200")});
    parser.addHelpOption();
    parser.process(app);
    const double scale = parser.value(QStringLiteral("scale")).toDouble();
    const auto frameCount = parser.value(QStringLiteral("frames")).toULongLong();

    Zelbar::Title::TitleBoardController boards;
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setInitialProperties({{QStringLiteral("boards"), QVariant::fromValue(&boards)},
                               {QStringLiteral("renderScale"), scale}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(QColor(0x5e, 0x45, 0x28));
    // The stage's share of the 390 x 844 title when the update has no picture.
    view.resize(390, 560);
    view.setSource(QUrl(QStringLiteral("qrc:/Zelbar/qml/Title/TitleBoardStage.qml")));
    if (view.status() != QQuickView::Ready) {
        for (const auto& error : view.errors()) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        }
        return 1;
    }
    view.show();
    auto* root = view.rootObject();
    boards.Start();

    std::vector<double> intervals;
    QElapsedTimer clock;
    bool measuring = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (measuring && clock.isValid()) {
            intervals.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (intervals.size() == frameCount) {
                app.quit();
                return;
            }
        }
        clock.restart();
        boards.Refresh();  // the next pose at once: frames back to back
    });
    QTimer poll;
    QElapsedTimer loading;
    loading.start();
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!root->property("boardsReady").toBool()) {
            if (loading.elapsed() > 20000) {
                std::fprintf(stderr, "the boards did not load\n");
                app.exit(1);
            }
            return;
        }
        poll.stop();
        // Let the first frames (shader compilation, texture upload) pass before measuring.
        QTimer::singleShot(1500, &app, [&] {
            measuring = true;
            clock.invalidate();
            boards.Refresh();
        });
    });
    poll.start(20);
    if (app.exec() != 0) {
        return 1;
    }
    if (intervals.size() < 2) {
        std::fprintf(stderr, "no frames measured\n");
        return 1;
    }
    std::printf("title boards, %dx%d drawn at %.2f, frames %zu\n", view.width(), view.height(),
                scale, intervals.size());
    std::printf("frame cost ms: median %.2f  p90 %.2f  max %.2f\n", Percentile(intervals, 0.5),
                Percentile(intervals, 0.9), *std::max_element(intervals.begin(), intervals.end()));
    return 0;
}
