#include "qa/data/requests/AddQACommentReqInfo.h"
