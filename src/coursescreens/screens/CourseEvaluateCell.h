#pragma once

#include "platform/ui/table/IndexPath.h"
#include "toolkit/list/CalculateHeightCell.h"

class ImageView;
class Label;
class VRStarRatingView;

// One evaluation: author, avatar, department, stars, the comment and how long ago it was
// written. The row grows with the comment.
class CourseEvaluateCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseEvaluateCell)

public:
    static inline const QString kPublishTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

    explicit CourseEvaluateCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseEvaluateCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    ImageView *mgvAvatar() const { return m_mgvAvatar; }
    Label *lblUsername() const { return m_lblUsername; }
    Label *lblDepartmentName() const { return m_lblDepartmentName; }
    VRStarRatingView *vRating() const { return m_vRating; }
    Label *lblCommentContent() const { return m_lblCommentContent; }
    Label *lblTimeStamp() const { return m_lblTimeStamp; }

protected:
    // The lowest edge of the content, without a margin below it.
    double calculatedContentHeightFromSubviewFrames() override;

private:
    void restoreDesignedFrames();

    ImageView *m_mgvAvatar = nullptr;
    Label *m_lblUsername = nullptr;
    Label *m_lblDepartmentName = nullptr;
    VRStarRatingView *m_vRating = nullptr;
    Label *m_lblCommentContent = nullptr;
    Label *m_lblTimeStamp = nullptr;
    View *m_vBottomLine = nullptr;
    View *m_vBackground = nullptr;
    QRectF m_frmRawAvatar;
    QRectF m_frmRawUsername;
    QRectF m_frmRawDepartmentName;
    QRectF m_frmRawRating;
    QRectF m_frmCommentContent;
};
