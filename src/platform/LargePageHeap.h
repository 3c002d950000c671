#pragma once

#include <cstddef>

namespace korvi {

/// Makes room at the top of the process's heap for the large arrays of one calculation, on
/// huge pages where the system offers them, and keeps the heap from handing memory back.
///
/// A calculation allocates a few hundred bytes per node in large arrays (the node equations,
/// the multigrid's levels, the sweep plan, the working fields) and touches each one at once.
/// From fresh small pages every 4 KiB of them costs a page fault, and on a section of 100000
/// nodes the faults take a fifth of the solve; freeing them hands the pages back, so the next
/// calculation faults them in again. After this call arrays up to the heap's mapping limit
/// come from the main heap, which is never trimmed, and the room made here is marked for
/// transparent huge pages: a fault brings 2 MiB at once, and a freed array's pages serve the
/// next one. The room is as large as asked (the section's need), not the workspace's capacity.
///
/// Without transparent huge pages it still keeps the pages; under a sanitizer's allocator,
/// whose memory is not the main heap, it changes nothing.
void ReserveLargePageHeap(std::size_t bytes);

}  // namespace korvi
