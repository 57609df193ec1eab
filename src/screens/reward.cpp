#include "screens/reward.h"

void reward_screen()
{
}
