/*
 * Defines the interface's virtual destructor, through which implementations can be deleted by base
 * pointer.
 */
#include "platform/controllers/AnimatedTransitioning.h"

AnimatedTransitioning::~AnimatedTransitioning() = default;
