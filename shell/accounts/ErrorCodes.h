/*
 * Names the integers that GenericResponse::status can carry.
 */
#pragma once

namespace Velmora {

// Status codes of the account server, in their declared order.
struct ErrorCodes {
    // Equal to the default of GenericResponse::status, so an envelope read without a status key
    // also compares equal to Ok.
    static constexpr int Ok = 0;
    static constexpr int CommonBadRequest = 4000;
    static constexpr int ApplicationUpgradeNeeded = 4006;
    static constexpr int Unauthorized = 4010;
    static constexpr int InvalidCredential = 4011;
    static constexpr int EmailNotFound = 4041;
    static constexpr int ProfileNotFound = 4042;
    static constexpr int ConfirmationCodeNotFound = 4043;
    static constexpr int EmailAlreadyInUse = 4091;
    static constexpr int DeviceLimitExceeded = 4121;
    // Stands before 4122, so the list is not in numeric order.
    static constexpr int ProfilesLimitExceeded = 4125;
    static constexpr int ConfirmationCodeExpired = 4122;
    static constexpr int CantDeleteLastProfile = 4124;
    static constexpr int ServerError = 5000;
    static constexpr int ServiceDownForMaintenance = 5030;
};

} // namespace Velmora
