// Every kind of widget, for the generated classes and the screens that work on them.
#pragma once

#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/graph.h"
#include "platform/ui/widgets/group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/progress_bar.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/text_input.h"
#include "platform/ui/widgets/window.h"
