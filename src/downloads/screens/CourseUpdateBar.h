#pragma once

#include "platform/ui/View.h"

#include <functional>

class Button;
class Label;

// A course page's bar offering the update of a downloaded course.
class CourseUpdateBar final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseUpdateBar)

public:
    explicit CourseUpdateBar(const QRectF &frame = QRectF(0, 0, 375, 44));

    void setUpdateCourseBlock(std::function<void()> block) { m_updateCourseBlock = std::move(block); }
    // The update button's action: runs the block when one is set.
    void actionUpdate();

    Button *btnUpdate() const { return m_btnUpdate; }

private:
    std::function<void()> m_updateCourseBlock;
    Button *m_btnUpdate = nullptr;
};
