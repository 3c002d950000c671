/*
 * Compares node counts with the fixed limits of the workspace and shows a message before returning
 * false.
 */
#include "solver/CapacityChecks.h"

#include "solver/Capacities.h"

namespace korvi {

bool FitsNodeField(UiServices& ui, long long counter, long long n) {
    // A total of exactly 100000 still fits.
    if (counter + n <= kMaxNodes) return true;
    ui.MessageBox(kNodeFieldOverflowMessage);
    return false;
}

bool FitsLineMatrix(UiServices& ui, int n) {
    if (n <= kLineCapacity) return true;
    ui.MessageBox("数组 Matrix[][4] 越界 !");
    return false;
}

}  // namespace korvi
