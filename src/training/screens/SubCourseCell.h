#pragma once

#include "platform/ui/Control.h"

#include <functional>

class ImageView;
class Label;
class OpenCourseModel;

// A course card: the course's picture over its name. The whole card is one button, named
// after the course, that runs `tapBlock`.
class SubCourseCell : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubCourseCell)

public:
    explicit SubCourseCell(const QRectF &frame = QRectF());
    ~SubCourseCell() override;

    ImageView *imgCourse() const { return m_imgCourse; }
    Label *lblCourseTitle() const { return m_lblCourseTitle; }

    void setTapBlock(std::function<void(SubCourseCell *)> block) { m_tapBlock = std::move(block); }
    bool hasTapBlock() const { return bool(m_tapBlock); }
    // The course's thumbnail over the placeholder picture, and its name.
    void configWithCourse(const OpenCourseModel &course);
    // Back to the empty card.
    void reset();

private:
    ImageView *m_imgCourse = nullptr;
    Label *m_lblCourseTitle = nullptr;
    std::function<void(SubCourseCell *)> m_tapBlock;
};
