/*
 * Runs a practice in an HTML page and reports back through a delegate and a callback. h5Param
 * prepares the data for the page, the bridge handlers take its messages, and both the bar button
 * and the page's own quit message end in actionFinish.
 */
#include "exam/screens/PractiseController.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "player/screens/PractiseControllerDelegate.h"

PractiseController::PractiseController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/exam")));
    setTitle(QStringLiteral("练习"));
}

PractiseController::~PractiseController() = default;

void PractiseController::viewDidLoad()
{
    HtmlBaseController::viewDidLoad();
    QPointer<PractiseController> self(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("确定"), BarButtonItem::Style::Plain, this,
                                                              [self](BarButtonItem *) {
                                                                  if (self)
                                                                      self->actionFinish();
                                                              }));
}

std::optional<QVariantMap> PractiseController::h5Param()
{
    // An exercise list wins over the node id, and the picture map goes out only along with a list.
    // An empty list still counts: exercise_data is sent without entries and node_id is left out.
    // With neither, the result is an empty map, not an unset value.
    QVariantMap param;
    if (m_exerciseList) {
        param.insert(QStringLiteral("exercise_data"), *m_exerciseList);
        if (m_urlAndFilePathMapp)
            param.insert(QStringLiteral("images"), *m_urlAndFilePathMapp);
    } else if (!m_nodeId.isEmpty()) {
        param.insert(QStringLiteral("node_id"), m_nodeId);
    }
    return param;
}

void PractiseController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    if (!bridge())
        return;
    QPointer<PractiseController> self(this);
    bridge()->registerHandler(QStringLiteral("quit"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->actionFinish();
    });
    bridge()->registerHandler(QStringLiteral("readCourseWare"),
                              [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
                                  // Read when the message arrives, so onSubmit may be set after
                                  // the handlers are registered.
                                  if (self && self->m_onSubmit)
                                      self->m_onSubmit();
                              });
}

void PractiseController::actionFinish()
{
    // Only notifies; without a delegate nothing happens, and the screen is not closed here.
    if (PractiseControllerDelegate *target = m_delegate.get())
        target->practiseControllerDidFinish(this);
}
