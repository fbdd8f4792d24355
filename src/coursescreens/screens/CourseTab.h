#pragma once

#include "coursescreens/screens/CourseTabDelegate.h"
#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

class Button;
class ImageView;

// Three tabs over a course, detail, chapters and discussion, with an indicator under the
// chosen one.
class CourseTab final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTab)

public:
    static constexpr double kHeight = 41;
    static constexpr double kIndicatorDuration = 0.3;

    explicit CourseTab(const QRectF &frame = QRectF(0, 0, 375, kHeight));
    ~CourseTab() override;

    static double heightFromXib() { return kHeight; }

    CourseTabDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CourseTabDelegate *delegate) { m_delegate.reset(delegate); }
    qint64 selectedIndex() const { return m_selectedIndex; }
    // 0 to 2 choose a tab and move the indicator under it; any other index is only stored.
    void setSelectedIndex(qint64 index);

    void actionCourseDetail();
    void actionCourseChapter();
    void actionCourseDiscuss();

    Button *btnCourseDetail() const { return m_btnCourseDetail; }
    Button *btnCourseChapter() const { return m_btnCourseChapter; }
    Button *btnCourseDiscuss() const { return m_btnCourseDiscuss; }
    ImageView *mgvTab_upward() const { return m_mgvTab_upward; }
    View *vBackground() const { return m_vBackground; }

private:
    void tap(qint64 index);

    GuardedRef<CourseTabDelegate> m_delegate;
    qint64 m_selectedIndex = 0;
    Button *m_btnCourseDetail = nullptr;
    Button *m_btnCourseChapter = nullptr;
    Button *m_btnCourseDiscuss = nullptr;
    ImageView *m_mgvTab_upward = nullptr;
    View *m_vBackground = nullptr;
};
