/*
 * Directs requests derived from this class to the training HTTP manager.
 */
#include "mine/data/requests/TrainingGetRequest.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *TrainingGetRequest::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
