// Graphs, canvases and pictures: what was drawn can be read back.
#include <QApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <vector>

#include "test_panels.h"

TEST_F(UiFixture, GraphHoldsThePlotsDrawn) {
    std::vector<float> wave(1024);
    for (int k = 0; k < 1024; ++k) wave[static_cast<std::size_t>(k)] = static_cast<float>(k % 7);
    const int left =
        PlotY(main_, M_GRAPH, wave.data(), 1024, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0x660000);
    SetCtrlAttribute(main_, M_GRAPH, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS);
    const int right =
        PlotY(main_, M_GRAPH, wave.data(), 1024, VAL_FAT_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0xF20000);
    const double x[] = {0, 1, 2.5};
    const double y[] = {1, 2, 3};
    SetCtrlAttribute(main_, M_GRAPH, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
    const int xy = PlotXY(main_, M_GRAPH, x, y, 3, VAL_FAT_LINE, VAL_SOLID_SQUARE, VAL_SOLID, 1, VAL_WHITE);
    const int point = PlotPoint(main_, M_GRAPH, 4, 50, VAL_SOLID_CIRCLE, VAL_RED);
    for (int h : {left, right, xy, point}) EXPECT_GT(h, 0);

    const auto plots = UiTest_Plots(main_, M_GRAPH);
    ASSERT_EQ(plots.size(), 4u);
    EXPECT_EQ(plots[0].color, 0x660000);
    EXPECT_EQ(plots[0].style, VAL_THIN_LINE);
    EXPECT_EQ(plots[0].yAxis, VAL_LEFT_YAXIS);
    EXPECT_EQ(plots[0].y.size(), 1024u);
    EXPECT_DOUBLE_EQ(plots[0].y[13], 6.0);
    EXPECT_DOUBLE_EQ(plots[0].x[13], 13.0);
    EXPECT_EQ(plots[1].style, VAL_FAT_LINE);
    EXPECT_EQ(plots[1].yAxis, VAL_RIGHT_YAXIS);
    EXPECT_EQ(plots[2].x, (std::vector<double>{0, 1, 2.5}));
    EXPECT_EQ(plots[2].pointStyle, VAL_SOLID_SQUARE);
    EXPECT_EQ(plots[3].y, (std::vector<double>{50}));

    EXPECT_EQ(DeleteGraphPlot(main_, M_GRAPH, right, VAL_IMMEDIATE_DRAW), 0);
    EXPECT_EQ(UiTest_Plots(main_, M_GRAPH).size(), 3u);
    EXPECT_LT(DeleteGraphPlot(main_, M_GRAPH, right, VAL_IMMEDIATE_DRAW), 0);
    EXPECT_EQ(DeleteGraphPlot(main_, M_GRAPH, -1, VAL_IMMEDIATE_DRAW), 0);
    EXPECT_TRUE(UiTest_Plots(main_, M_GRAPH).empty());
}

TEST_F(UiFixture, ManualXRangeAndDivisionsReadBack) {
    EXPECT_EQ(SetAxisScalingMode(main_, M_GRAPH, VAL_XAXIS, VAL_MANUAL, 0, 63), 0);
    EXPECT_EQ(SetCtrlAttribute(main_, M_GRAPH, ATTR_XDIVISIONS, 9), 0);
    EXPECT_LT(SetCtrlAttribute(main_, M_GRAPH, ATTR_XDIVISIONS, -1), 0);
    int mode = -1, divisions = -1;
    double min = -1, max = -1;
    EXPECT_EQ(GetAxisScalingMode(main_, M_GRAPH, VAL_XAXIS, &mode, &min, &max), 0);
    GetCtrlAttribute(main_, M_GRAPH, ATTR_XDIVISIONS, &divisions);
    EXPECT_EQ(mode, VAL_MANUAL);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 63);
    EXPECT_EQ(divisions, 9);
    EXPECT_LT(GetAxisScalingMode(main_, M_GRAPH, 3, &mode, &min, &max), 0);
    EXPECT_LT(GetAxisScalingMode(main_, M_CANVAS, VAL_XAXIS, &mode, &min, &max), 0);
}

TEST_F(UiFixture, WithoutAutoRefreshPlotsShowOnlyAfterRefresh) {
    const float bars[] = {0, 100, 3, 0.5f};
    SetCtrlAttribute(main_, M_GRAPH, ATTR_REFRESH_GRAPH, 0);
    const int plot = PlotY(main_, M_GRAPH, bars, 4, VAL_VERTICAL_BAR, VAL_NO_POINT, VAL_SOLID, 1, 0xB4AAA0);
    EXPECT_FALSE(UiTest_GraphShows(main_, M_GRAPH, plot));
    RefreshGraph(main_, M_GRAPH);
    EXPECT_TRUE(UiTest_GraphShows(main_, M_GRAPH, plot));
    EXPECT_EQ(UiTest_Plots(main_, M_GRAPH)[0].style, VAL_VERTICAL_BAR);
}

TEST_F(UiFixture, GraphAxesNamesRangesAndGain) {
    SetCtrlAttribute(main_, M_GRAPH, ATTR_XNAME, "Time [ms]");
    SetCtrlAttribute(main_, M_GRAPH, ATTR_YNAME, "Voltage [V]");
    SetCtrlAttribute(main_, M_GRAPH, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS);
    SetCtrlAttribute(main_, M_GRAPH, ATTR_YNAME, "Current [A]");
    SetCtrlAttribute(main_, M_GRAPH, ATTR_XAXIS_GAIN, 0.02);
    SetCtrlAttribute(main_, M_GRAPH, ATTR_GRID_COLOR, VAL_DK_GRAY);
    std::string name;
    GetCtrlAttribute(main_, M_GRAPH, ATTR_YNAME, name);
    EXPECT_EQ(name, "Current [A]");
    SetCtrlAttribute(main_, M_GRAPH, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
    GetCtrlAttribute(main_, M_GRAPH, ATTR_YNAME, name);
    EXPECT_EQ(name, "Voltage [V]");
    GetCtrlAttribute(main_, M_GRAPH, ATTR_XNAME, name);
    EXPECT_EQ(name, "Time [ms]");
    double gain = 0;
    int grid = 0;
    GetCtrlAttribute(main_, M_GRAPH, ATTR_XAXIS_GAIN, &gain);
    GetCtrlAttribute(main_, M_GRAPH, ATTR_GRID_COLOR, &grid);
    EXPECT_DOUBLE_EQ(gain, 0.02);
    EXPECT_EQ(grid, VAL_DK_GRAY);
    EXPECT_EQ(SetAxisScalingMode(main_, M_GRAPH, VAL_XAXIS, VAL_MANUAL, 0, 1000), 0);
    EXPECT_LT(SetAxisScalingMode(main_, M_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, 5, 4), 0);
    EXPECT_EQ(SetAxisScalingMode(main_, M_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, 0, 0), 0)
        << "an empty range widens";
    EXPECT_LT(SetCtrlAttribute(main_, M_GRAPH, ATTR_ACTIVE_YAXIS, 3), 0);
    EXPECT_LT(SetCtrlAttribute(main_, M_GRAPH, ATTR_XAXIS_GAIN, 0.0), 0);
}

TEST_F(UiFixture, CanvasKeepsWhatWasDrawn) {
    SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_COLOR, VAL_WHITE);
    SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_FILL_COLOR, VAL_BLACK);
    CanvasDrawOval(main_, M_CANVAS, MakeRect(5, 5, 200, 200), VAL_DRAW_INTERIOR_AND_FRAME);
    SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_FILL_COLOR, VAL_TRANSPARENT);
    SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_COLOR, 0x660000);
    SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_WIDTH, 2);
    CanvasDrawLine(main_, M_CANVAS, MakePoint(105, 105), MakePoint(191, 155));
    SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_WIDTH, 1);
    CanvasDrawRect(main_, M_CANVAS, MakeRect(2, 98, 15, 15), VAL_DRAW_FRAME_AND_INTERIOR);
    CanvasDrawText(main_, M_CANVAS, "U1", "NIAppMetaFont", MakeRect(2, 98, 15, 15), VAL_CENTER);

    const auto ops = UiTest_CanvasOps(main_, M_CANVAS);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, UiTestCanvasOp::Oval);
    EXPECT_EQ(ops[0].fillColor, VAL_BLACK);
    EXPECT_EQ(ops[0].penColor, VAL_WHITE);
    EXPECT_EQ((std::vector<int>{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
              (std::vector<int>{5, 5, 200, 200}));
    EXPECT_EQ(ops[1].kind, UiTestCanvasOp::Line);
    EXPECT_EQ(ops[1].penWidth, 2);
    EXPECT_EQ((std::vector<int>{ops[1].x2, ops[1].y2}), (std::vector<int>{191, 155}));
    EXPECT_EQ(ops[2].fillColor, VAL_TRANSPARENT);
    EXPECT_EQ(ops[2].penWidth, 1);
    EXPECT_EQ(ops[3].text, "U1");
    EXPECT_EQ(ops[3].alignment, VAL_CENTER);

    // The drawing survives a repaint.
    const std::string path = ::testing::TempDir() + "ui_canvas.png";
    ASSERT_EQ(SavePanelImage(main_, path.c_str()), 0);
    QImage image(QString::fromStdString(path));
    EXPECT_EQ(image.pixelColor(10 + 105, 210 + 150).rgb() & 0xFFFFFF, 0u) << "inside the black disc";
    std::remove(path.c_str());

    CanvasClear(main_, M_CANVAS, VAL_ENTIRE_OBJECT);
    EXPECT_TRUE(UiTest_CanvasOps(main_, M_CANVAS).empty());
    EXPECT_LT(SetCtrlAttribute(main_, M_CANVAS, ATTR_PEN_WIDTH, 0), 0);
}

TEST_F(UiFixture, PictureShowsAnImageFileOrNothing) {
    const std::string good = ::testing::TempDir() + "ui_sync.bmp";
    const std::string bad = ::testing::TempDir() + "ui_garbage.bmp";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(good), "BMP"));
    std::ofstream(bad) << "BM not really a bitmap";

    EXPECT_EQ(DisplayImageFile(main_, M_PIC, good.c_str()), 0);
    std::string shown;
    GetCtrlAttribute(main_, M_PIC, ATTR_IMAGE_FILE, shown);
    EXPECT_EQ(shown, good);
    EXPECT_EQ(DisplayImageFile(main_, M_PIC, bad.c_str()), UIE_FILE);
    EXPECT_EQ(DisplayImageFile(main_, M_PIC, ""), 0);
    GetCtrlAttribute(main_, M_PIC, ATTR_IMAGE_FILE, shown);
    EXPECT_EQ(shown, "");
    std::remove(good.c_str());
    std::remove(bad.c_str());
}

// A graph is drawn only while on show; one drawn while its panel was hidden shows its plots once the
// panel is shown again, as it would have had it been drawn at once.
TEST_F(UiFixture, AGraphDrawnWhileHiddenShowsItsPlotsWhenShown) {
    ASSERT_EQ(DisplayPanel(main_), 0);
    QApplication::processEvents();
    ASSERT_EQ(HidePanel(main_), 0);
    const std::vector<double> level(64, 5.0);
    ASSERT_EQ(SetAxisScalingMode(main_, M_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, 0, 10), 0);
    ASSERT_GT(PlotY(main_, M_GRAPH, level.data(), 64, VAL_FAT_LINE, VAL_NO_POINT, VAL_SOLID, 1, VAL_RED), 0);
    ASSERT_EQ(DisplayPanel(main_), 0);
    QApplication::processEvents();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) window = w;
    ASSERT_NE(window, nullptr);
    const QImage image = window->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) ++red;
    EXPECT_GT(red, 100);
}

// A graph's and a canvas's pictures for the sheets' export: PNG at the control's size, and an SVG
// that an SVG reader takes, also while the panel is hidden.
TEST_F(UiFixture, ControlPicturesArePngAndSvg) {
    std::vector<float> wave(64);
    for (int k = 0; k < 64; ++k) wave[static_cast<std::size_t>(k)] = static_cast<float>(k % 5);
    PlotY(main_, M_GRAPH, wave.data(), 64, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0x660000);
    CanvasDrawLine(main_, M_CANVAS, MakePoint(5, 5), MakePoint(100, 100));
    const std::string dir = ::testing::TempDir();
    struct Case {
        int control, width, height;  // as the test panel has them
        const char* name;
    };
    for (const Case& c : {Case{M_GRAPH, 300, 200, "graph"}, Case{M_CANVAS, 210, 210, "canvas"}}) {
        SCOPED_TRACE(c.name);
        const std::string png = dir + c.name + ".png", svg = dir + c.name + ".SVG";
        ASSERT_EQ(SaveCtrlImage(main_, c.control, png.c_str()), 0);
        const QImage image(QString::fromStdString(png));
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        ASSERT_EQ(SaveCtrlImage(main_, c.control, svg.c_str()), 0);
        QSvgRenderer reader(QString::fromStdString(svg));
        EXPECT_TRUE(reader.isValid());
        EXPECT_EQ(reader.viewBox(), QRect(0, 0, c.width, c.height));
        std::remove(png.c_str());
        std::remove(svg.c_str());
    }
    EXPECT_EQ(SaveCtrlImage(main_, M_GRAPH, (dir + "graph.bmp").c_str()), UIE_FILE);
    EXPECT_EQ(SaveCtrlImage(main_, M_GRAPH, (dir + "no-such-folder/graph.svg").c_str()), UIE_FILE);
    EXPECT_EQ(SaveCtrlImage(main_, M_GRAPH, (dir + "no-such-folder/graph.png").c_str()), UIE_FILE);
    EXPECT_EQ(SaveCtrlImage(main_, 999, (dir + "x.png").c_str()), UIE_BAD_CONTROL);
}
