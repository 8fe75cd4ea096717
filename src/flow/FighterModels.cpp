/*
 * Checks a character number against the fighter list, counting from 1 to its total inclusive.
 */
#include "flow/FighterModels.h"

#include "battle/fighter/NinjaList.h"

bool FighterModelKnown(int characterNo) {
    if (!NinjaList::IsInstance()) return true;
    return characterNo >= 1 && characterNo <= NinjaList::instance()->TotalNinjaCount();
}
