#pragma once

#include "player/screens/PractiseControllerDelegate.h"
#include "player/screens/VisualUnitProcessor.h"

class PractiseController;

// A practice courseware: the practice page with the node's questions; read on submission.
class PractiseUnitProcessor : public VisualUnitProcessor, public PractiseControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PractiseUnitProcessor)

public:
    static constexpr double kShowDelaySeconds = 0.5;

    explicit PractiseUnitProcessor(QObject *parent = nullptr);
    ~PractiseUnitProcessor() override;

    void startProcess() override;
    void showTrainCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void onSubmit();

    void practiseControllerDidFinish(PractiseController *controller) override;
    void practiseControllerDidCancel(PractiseController *controller) override;

private:
    // The practice page, through the hook that makes it; none without one.
    ViewController *buildPractice(const std::shared_ptr<CourseWareModel> &courseWare, const QVariantList &exercises,
                                  const std::optional<QVariantMap> &mapping);
    void dismissCourseReader(PractiseController *) {}
};
