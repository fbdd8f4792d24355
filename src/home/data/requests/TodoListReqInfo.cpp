#include "home/data/requests/TodoListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "home/data/TodoModel.h"

QString TodoListReqInfo::requestPath() const
{
    return QStringLiteral("account/getTodoList");
}

const ModelClass *TodoListReqInfo::responseInfoClass() const
{
    return ModelClass::of<TodoModel>();
}

HttpManager *TodoListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
