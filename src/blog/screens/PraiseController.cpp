/*
 * Supplies the message list screen of its base class with the praise notices. The list, the flag
 * for further pages and both fetches come from the one shared UniqueBlogModel, so this class holds
 * no data itself.
 */
#include "blog/screens/PraiseController.h"

#include "blog/data/UniqueBlogModel.h"

PraiseController::PraiseController(QObject *parent)
    : BaseMsgController(parent)
{
}

PraiseController::~PraiseController() = default;

PraiseController *PraiseController::loadFromSB()
{
    auto *list = new PraiseController;
    list->setTitle(QStringLiteral("赞"));
    return list;
}

// Returns a reference, so a change made through it alters the shared list itself.
QList<BlogMessageModel::Ptr> &PraiseController::msgList()
{
    return UniqueBlogModel::shareInstance()->praiseMsgs;
}

bool PraiseController::hasMoreMsg() const
{
    return UniqueBlogModel::shareInstance()->hasMorePraiseMsg;
}

void PraiseController::loadData()
{
    UniqueBlogModel::shareInstance()->fetchLastestPraiseMessageList(pageBlock(), nullptr);
}

void PraiseController::loadMoreData()
{
    UniqueBlogModel::shareInstance()->fetchMorePraiseMessageList(pageBlock(), nullptr);
}

void PraiseController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    // A row without a notice gives null, and the tap is ignored.
    if (const BlogMessageModel::Ptr notice = messageAt(indexPath.row))
        openDetail(notice->blog);
}
