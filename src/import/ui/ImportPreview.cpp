/*
 * Builds the option panel: a Resize and a Stretch radio button, each beside a box that paints one
 * of the session's preview images, plus Select all and Import buttons. Checking a radio button
 * sets the session's mode. The two buttons only re-emit their clicks for the owning window to act
 * on. showPreviews shows or hides both boxes by the session's flag and repaints them. The boxes
 * draw the session's images by reference, so a repaint picks up the current preview.
 */
#include "import/ui/ImportPreview.h"

#include "import/ImportSession.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A preview at actual size, W x H.
class PreviewBox : public QWidget {
public:
    // The box keeps a reference, so the image must outlive it. The box's fixed size is taken from
    // the image only here.
    PreviewBox(const QImage& image, const QString& name, QWidget* parent)
        : QWidget(parent), image_(image) {
        setObjectName(name);
        setFixedSize(image.size());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    const QImage& image_; // the session's preview, redrawn in place
};

} // namespace

ImportPreview::ImportPreview(ImportSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("ImportPreview"));

    auto* modes = new QGroupBox(QStringLiteral("Importing mode"), this);
    OptRatio_ = new QRadioButton(QStringLiteral("Resize"), modes);
    OptRatio_->setObjectName(QStringLiteral("OptRatio"));
    // The buttons are checked before the toggled handlers are connected, so the initial state does
    // not call selectMode.
    OptRatio_->setChecked(session.mode() == ImportMode::Resize);
    OptFill_ = new QRadioButton(QStringLiteral("Stretch"), modes);
    OptFill_->setObjectName(QStringLiteral("OptFill"));
    OptFill_->setChecked(session.mode() == ImportMode::Stretch);
    picRatio_ = new PreviewBox(session.picRatio(), QStringLiteral("picRatio"), modes);
    picFill_ = new PreviewBox(session.picFill(), QStringLiteral("picFill"), modes);

    auto* modeRow = new QHBoxLayout(modes);
    modeRow->addWidget(OptRatio_);
    modeRow->addWidget(picRatio_);
    modeRow->addSpacing(16);
    modeRow->addWidget(OptFill_);
    modeRow->addWidget(picFill_);
    // The stretch keeps the buttons and previews packed at the left of the group.
    modeRow->addStretch();

    cmdselect_ = new QPushButton(QStringLiteral("Select all"), this);
    cmdselect_->setObjectName(QStringLiteral("cmdselect"));
    Command1_ = new QPushButton(QStringLiteral("Import"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdselect_);
    buttons->addWidget(Command1_);
    buttons->addStretch();

    auto* row = new QHBoxLayout;
    // A stretch factor of 1 gives the group box all spare width, and the button column stays at
    // its hinted width.
    row->addWidget(modes, 1);
    row->addLayout(buttons);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(row);
    panel->addWidget(new QLabel(QStringLiteral("Click and Drag to Select area to import."), this));

    // toggled fires for the button turning off as well as the one turning on. Acting only on
    // checked calls selectMode once per switch.
    connect(OptRatio_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            session_.selectMode(ImportMode::Resize);
    });
    connect(OptFill_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            session_.selectMode(ImportMode::Stretch);
    });
    connect(cmdselect_, &QPushButton::clicked, this, &ImportPreview::selectAllClicked);
    connect(Command1_, &QPushButton::clicked, this, &ImportPreview::importClicked);
    // Applies the session's preview visibility before the panel is first shown.
    showPreviews();
}

void ImportPreview::showPreviews() {
    picRatio_->setVisible(session_.previewsVisible());
    picFill_->setVisible(session_.previewsVisible());
    picRatio_->update();
    picFill_->update();
}
