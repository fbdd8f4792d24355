/*
 * Defines only the destructor; the dialog's behaviour comes from AlertConfirmController.
 */
#include "blog/screens/DelCommentAlertConfirmController.h"

DelCommentAlertConfirmController::~DelCommentAlertConfirmController() = default;
