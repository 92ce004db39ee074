#pragma once
// The collections' side of the story's rewards lives with the collections, which implement it.

#include "collections/i_story_rewards.h"
