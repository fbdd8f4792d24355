/*
 * Fills the row of one of the user's own classes: picture, status mark, name, type and period. For
 * status 6 the picture is turned grey, which needs an image load of its own beside the usual one.
 * m_greyLoad holds that load's number, 0 when there is none, so that it can be cancelled when the
 * cell gets another row or is destroyed.
 */
#include "training/screens/MyTrainingCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/image/ImageGray.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/image/ImageViewLoading.h"
#include "training/screens/MyTrainingCellObj.h"
#include "training/screens/TrainingCellParts.h"

#include <QPointer>
#include <QUrl>

MyTrainingCell::MyTrainingCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, rowHeight));
    setAccessoryType(AccessoryType::DetailButton);
    View *content = contentView();
    m_ivImage = new ImageView(QRectF(10, 10, 100, 76));
    m_ivImage->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivImage->setClipsToBounds(true);
    content->addSubview(m_ivImage);
    m_ivTrainingStatus = new ImageView(QRectF(72, 10, 38, 38));
    content->addSubview(m_ivTrainingStatus);
    m_lblTrainingName = label(QRectF(120, 12, 200, 22), 16, QColor(0x33, 0x33, 0x33));
    content->addSubview(m_lblTrainingName);
    m_lblTrainingType = label(QRectF(120, 38, 200, 18), 12, QColor(0x28, 0x9b, 0x62));
    content->addSubview(m_lblTrainingType);
    m_lblTrainingTime = label(QRectF(120, 62, 200, 18), 12, QColor(0x99, 0x99, 0x99));
    content->addSubview(m_lblTrainingTime);
}

MyTrainingCell::~MyTrainingCell()
{
    if (m_greyLoad)
        ImageLoader::shared()->cancel(m_greyLoad);
}

bool MyTrainingCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<MyTrainingCellObj *>(object);
    const TrainingModel::Ptr model = row ? row->model() : nullptr;
    if (!model)
        return true;
    // Cancelled before anything is filled in; otherwise a late picture of the class shown before
    // could land on this row.
    if (m_greyLoad) {
        ImageLoader::shared()->cancel(m_greyLoad);
        m_greyLoad = 0;
    }
    m_grey = false;
    ImageViewLoading::setImageWithURL(m_ivImage, QUrl(model->training_img_url), QStringLiteral("courses_pictures"));
    // Must follow setImageWithURL: for status 6 it clears that load and puts the grey picture in
    // its place.
    setTrainingStatus(model->training_status, model);
    m_lblTrainingType->setText(model->training_type_name);
    m_lblTrainingName->setText(model->training_name);
    // An invalid date gives an empty text, so a class with a start but no end shows the start day
    // followed by the tilde alone.
    const auto day = [](const QDateTime &date) {
        return date.isValid() ? DateFormat::stringWithFormat(date, QStringLiteral("yyyy-MM-dd")) : QString();
    };
    m_lblTrainingTime->setText(QStringLiteral("%1 ~ %2").arg(day(model->begin_time), day(model->end_time)));
    setAccessibilityLabel(model->training_name);
    return true;
}

void MyTrainingCell::setTrainingStatus(qint64 status, const TrainingModel::Ptr &model)
{
    // Statuses 1 to 7 index from 0: status 4 reads entry 3, training_waitTraining, while 6 and 7
    // share the last picture. Other values clear the mark.
    static const char *const pictures[] = {"training_waitApply",    "training_inApply",      "training_end",
                                           "training_waitTraining", "training_inTraining",   "training_training_end",
                                           "training_training_end"};
    m_ivTrainingStatus->setImage(status >= 1 && status <= 7 ? Image::named(QLatin1String(pictures[status - 1])) : Image());
    // Without a model just the mark is set, as there is no picture address to load from.
    if (status != 6 || !model)
        return;
    // An ended class: the grey placeholder until its picture has come, then the picture in grey.
    ImageViewLoading::clear(m_ivImage);
    m_grey = true;
    m_ivImage->setImage(ImageGray::blackWhite(Image::named(QStringLiteral("courses_pictures"))));
    const QUrl url(model->training_img_url);
    // With no usable address the grey placeholder stays.
    if (!url.isValid() || url.isEmpty())
        return;
    QPointer<MyTrainingCell> self(this);
    m_greyLoad = ImageLoader::shared()->load(url, this, nullptr, [self](const QImage &image) {
        if (!self)
            return;
        // The load is over, so neither the next row nor the destructor should cancel this number.
        self->m_greyLoad = 0;
        // A null image means no picture came; the grey placeholder is kept.
        if (!image.isNull())
            self->m_ivImage->setImage(ImageGray::blackWhite(Image(image)));
    });
}
