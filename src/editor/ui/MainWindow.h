#pragma once

#include <QImage>
#include <QMainWindow>

class Editor;
struct Changes;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;
class QTimer;
class QToolBar;
class RasterWidget;
class ViewArea;
class ViewCanvas;

// The main window: builds the controls in the design layout, forwards their events to the
// Editor and shows what the Editor holds.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Editor& editor, QWidget* parent = nullptr);

    // The editor's start-up once the window is shown, then the layout for the window's size.
    void startUp(const QStringList& arguments);
    // Brings the controls in line with the editor's state.
    void syncFromEditor();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIconsFrame();
    void buildToolbar();
    void buildEffectsMenu();
    void buildHelpButton();
    void showTitle();
    void showViewChange(const QRect& rect);
    void showChanges(const Changes& changes);
    void paintOverlay(QPainter& painter) const;
    // The marching timer and the keys of the area selection (MainWindowSelection.cpp).
    void buildSelectionControls();
    void showSelectionChanges(const Changes& changes);
    // The keys of the tools, the colours and the selection (MainWindowKeys.cpp).
    void buildKeys();
    // MainWindowLayout.cpp: picReal below the controls, the Custom preview inside its room.
    void placeScratchRasters();
    void refreshCustomPreview();
    // MainWindowView.cpp: the zoom and grid keys, the View menu and the zoom in the status line.
    void buildViewControls();
    void syncViewControls();

    Editor& editor_;
    QWidget* client_;
    QToolBar* Toolbar1;
    QGroupBox* fra_tools;
    QGroupBox* fra_icons;
    QGroupBox* fra_colors;
    ViewArea* viewArea_;
    ViewCanvas* picContainer;
    RasterWidget* picReal;
    RasterWidget* picReal16;
    RasterWidget* picReal32;
    RasterWidget* PicRealAny;
    QRadioButton* opt16;
    QRadioButton* opt32;
    QRadioButton* optAny;
    QComboBox* cbo_mode;
    QLabel* lblPath;
    QLabel* lblNumImg;
    QTimer* marchingTimer_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QAction* gridAction_ = nullptr;
    QAction* checkerboardAction_ = nullptr;
    QAction* darkPreviewsAction_ = nullptr;
    bool quitting_ = false; // "EXIT" has run the exit sequence already
    QImage customPreview_;  // what PicRealAny shows: the Custom image, scaled down if need be
};
