#include <shell/AdsAll.h>
