/*
 * Copies the image's alpha to the group, doing nothing while either is unset.
 */
#include "screens/AlphaFollower.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

void AlphaFollower::Follow() {
    if (source && group) group->alpha = source->color.a;
}
