#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/GuardedRef.h"
#include "player/screens/PractiseControllerDelegate.h"
#include "toolkit/html5/HtmlBaseController.h"

#include <QVariantList>
#include <QVariantMap>

#include <functional>


// A practice courseware in the exam page. The page gets the exercises (with the local copies
// of their pictures) or, failing those, the courseware's node id; "确定" and the page's "quit"
// tell the delegate the practice is finished, "readCourseWare" runs `onSubmit`.
class PractiseController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PractiseController)

public:
    explicit PractiseController(QObject *parent = nullptr);
    ~PractiseController() override;

    PractiseControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PractiseControllerDelegate *delegate) { m_delegate.reset(delegate); }
    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    QString nodeId() const { return m_nodeId; }
    void setNodeId(const QString &nodeId) { m_nodeId = nodeId; }
    // Unset until given; an empty list given counts as given.
    std::optional<QVariantList> exercise_list() const { return m_exerciseList; }
    void setExercise_list(const std::optional<QVariantList> &list) { m_exerciseList = list; }
    // Remote file address → local path of its downloaded copy.
    std::optional<QVariantMap> urlAndFilePathMapp() const { return m_urlAndFilePathMapp; }
    void setUrlAndFilePathMapp(const std::optional<QVariantMap> &map) { m_urlAndFilePathMapp = map; }
    std::function<void()> onSubmit() const { return m_onSubmit; }
    void setOnSubmit(std::function<void()> onSubmit) { m_onSubmit = std::move(onSubmit); }

    std::optional<QVariantMap> h5Param() override;
    void registNativeHandlers() override;
    void actionFinish();

protected:
    void viewDidLoad() override;

private:
    GuardedRef<PractiseControllerDelegate> m_delegate;
    CourseModel::Ptr m_course;
    QString m_nodeId;
    std::optional<QVariantList> m_exerciseList;
    std::optional<QVariantMap> m_urlAndFilePathMapp;
    std::function<void()> m_onSubmit;
};
