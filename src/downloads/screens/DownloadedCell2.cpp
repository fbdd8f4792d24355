/*
 * Builds the subviews once in the constructor, then places and fills them from the model in
 * layoutSubviews. A row is in one of three states: invalid, update offered, or neither, and the
 * state decides the second size label, the strike-through and the button. A tap goes through
 * update() to the delegate with the model's course id; the cell starts no update itself and
 * changes its look only when it is laid out again.
 */
#include "downloads/screens/DownloadedCell2.h"

#include "downloads/data/DownloadRowRules.h"
#include "downloads/screens/DownloadRowViews.h"
#include "downloads/screens/DownloadedCell2Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/widget/LPLabel.h"

#include <QFont>

DownloadedCell2::DownloadedCell2(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 80));
    m_ivCover = new ImageView(QRectF(10, 10, 80, 60));
    m_ivCover->setContentMode(ContentMode::ScaleAspectFill);
    m_ivCover->setClipsToBounds(true);
    contentView()->addSubview(m_ivCover);
    m_lblTitle = DownloadRowViews::makeLabel(contentView(), 15, QColor(0x33, 0x33, 0x33));
    m_lblCurrentSize = new LPLabel;
    m_lblCurrentSize->setFont(Font::systemFont(13));
    m_lblCurrentSize->setTextColor(QColor(0x99, 0x99, 0x99));
    contentView()->addSubview(m_lblCurrentSize);
    m_lblNewlySize = DownloadRowViews::makeLabel(contentView(), 13, DownloadRowViews::green());
    m_btnUpdate = new Button(QRectF(0, 0, 44, 36));
    m_btnUpdate->setImage(Image::named(QStringLiteral("download_update")));
    m_btnUpdate->setAccessibilityLabel(QStringLiteral("更新"));
    m_btnUpdate->addTarget(this, Control::TouchUpInside, [this](Control *) { update(); });
    contentView()->addSubview(m_btnUpdate);
    m_vMask = new View;
    m_vMask->setBackgroundColor(QColor(255, 255, 255, 150));
    m_vMask->setHidden(true);
    contentView()->addSubview(m_vMask);
    m_vBottomLine = new View;
    m_vBottomLine->setBackgroundColor(QColor(0xe5, 0xe5, 0xe5));
    contentView()->addSubview(m_vBottomLine);
}

DownloadedCell2::~DownloadedCell2() = default;

// Stores the model and asks for a layout pass, where its values reach the labels. Fields changed
// later in the same model object show only after another pass.
void DownloadedCell2::setModel(const DownloadedCell2Model::Ptr &model)
{
    m_model = model;
    setNeedsLayout();
}

void DownloadedCell2::update()
{
    // A tap does nothing while the cell lacks a delegate or a model, since the course id is read
    // from the model.
    if (DownloadedCell2Delegate *delegate = m_delegate.get(); delegate && m_model)
        delegate->downloadedCell2Update(this, m_model->courseId);
}

void DownloadedCell2::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    // The title stops short of the button: at a width of 375 it runs from 100 to 305, and the
    // button begins at 317.
    m_lblTitle->setFrame(QRectF(100, 10, width - 170, 22));
    m_lblCurrentSize->setFrame(QRectF(100, 46, 70, 20));
    m_lblNewlySize->setFrame(QRectF(175, 46, 80, 20));
    m_btnUpdate->setFrame(QRectF(width - 58, 22, 44, 36));
    m_vMask->setFrame(contentView()->bounds());
    m_vBottomLine->setFrame(QRectF(10, height - 1, width - 10, 1));
    if (!m_model)
        return;
    DownloadRowViews::loadCover(m_ivCover, m_model->coverUrl);
    m_lblTitle->setText(m_model->title);
    m_lblCurrentSize->setText(DownloadRowRules::megabytes(m_model->currentSize));
    // Invalid is tested first, so a course that is invalid and also has a newer package shows
    // "已失效" without a button. Each branch sets both hidden flags and the strike-through again,
    // because a reused cell still carries those of its former row.
    if (m_model->invalide) {
        m_lblNewlySize->setText(QStringLiteral("已失效"));
        m_lblNewlySize->setHidden(false);
        m_btnUpdate->setHidden(true);
        m_lblCurrentSize->setStrikeThroughEnabled(false);
    } else if (m_model->needUpdate) {
        m_lblNewlySize->setText(DownloadRowRules::megabytes(m_model->newlySize.value_or(0)));
        m_lblNewlySize->setHidden(false);
        m_btnUpdate->setHidden(false);
        // While the update runs the button stays visible but is disabled, so a second tap cannot
        // ask for the same update.
        m_btnUpdate->setEnabled(!m_model->updating);
        m_btnUpdate->setImage(Image::named(m_model->updating ? QStringLiteral("download_update2")
                                                             : QStringLiteral("download_update")));
        m_lblCurrentSize->setStrikeThroughEnabled(true);
    } else {
        m_lblNewlySize->setHidden(true);
        m_btnUpdate->setHidden(true);
        m_lblCurrentSize->setStrikeThroughEnabled(false);
    }
    m_vBottomLine->setHidden(m_model->isLast);
    m_vMask->setHidden(true);
}
