#pragma once

namespace frizo::drive {

// For a board at rest. Throws std::runtime_error unless every block lies in a cell of its own and no effect is counted.
void AuditRestingBoard();

}  // namespace frizo::drive
