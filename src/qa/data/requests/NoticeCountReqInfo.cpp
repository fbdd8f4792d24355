#include "qa/data/requests/NoticeCountReqInfo.h"
