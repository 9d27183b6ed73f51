#pragma once
#  include "uni/touch/TouchLayer.h"
