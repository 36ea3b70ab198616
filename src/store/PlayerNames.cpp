/*
 * Joins the capitalised or lower-case word to the number, so 7 gives "Player 7".
 */
#include "store/PlayerNames.h"

std::string PlaceholderName(int number, bool lowerCase) {
    return (lowerCase ? "player " : "Player ") + std::to_string(number);
}
