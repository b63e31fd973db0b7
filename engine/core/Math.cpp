/*
 * Does the float arithmetic behind vectors, colours, rotations and 4x4 matrices. Angles go in and
 * come out in degrees and are radians only inside. Products act on column vectors, so in a * b the
 * right factor applies first, for quaternions and matrices alike. Matrices are indexed
 * m[column][row], with the translation in m[3]. Several functions answer degenerate input, such as
 * a zero vector or a singular matrix, with a fixed fallback instead of dividing by zero.
 */
#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <cctype>
#include <cstring>

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta)
{
    Vector2 d = target - current;
    float dist = d.Magnitude();
    // Returning the target itself prevents overshoot. The zero test matters for a negative
    // maxDelta, which moves away from the target and would otherwise divide by a zero distance.
    if (dist <= maxDelta || dist == 0.0f) return target;
    // From (0, 0) to (3, 4) the distance is 5, so maxDelta 2 gives (1.2, 1.6).
    return current + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos gives NaN; hence the clamp.
    return std::acos(Maths::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Maths::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // The sign of the 2D cross product: from (1, 0) to (0, 1) it is 1, so a counter-clockwise turn
    // is positive.
    float sign = Maths::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta)
{
    Vector3 d = target - current;
    float dist = d.Magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Maths::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Maths::Rad2Deg;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    // Each axis is damped on its own, so maxSpeed is passed per axis and not applied to the length
    // of the motion. The caller keeps `velocity` from call to call.
    return {Maths::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            Maths::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
            Maths::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

bool Color::operator==(Color o) const
{
    Color d = *this - o;
    // Equal means closer than about 0.00003 in all; a single step of 1/255 in one channel already
    // differs.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-9f;
}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

bool Color::TryParseHtml(const char* text, Color& out)
{
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2) {
        unsigned byte = 0;
        for (size_t j = 0; j < 2; ++j) {
            char c = char(std::tolower(static_cast<unsigned char>(text[i + j])));
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            byte = byte * 16 + unsigned(d);
        }
        v[i / 2] = byte;
    }
    // Written only after all digits have parsed, so a failure leaves `out` untouched.
    out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
    return true;
}

// Clamped before scaling, or a value above 1 would wrap round when narrowed to a byte.
static uint8_t ToByte(float v) { return uint8_t(Maths::RoundToInt(Maths::Clamp01(v) * 255.0f)); }
Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    float hx = x * Maths::Deg2Rad * 0.5f, hy = y * Maths::Deg2Rad * 0.5f, hz = z * Maths::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // Turns about z first, then x, then y. EulerAngles takes rotations apart in this same order,
    // so the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    Vector3 n = axis.Normalized();
    float h = degrees * Maths::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::operator*(Quaternion o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    Vector3 u(x, y, z);
    // Gives q * v * conjugate(q) with fewer multiplications, which holds only for a unit
    // quaternion.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

// q and -q are the same rotation, hence the absolute value. For unit quaternions the tolerance is
// about 0.16 degrees.
bool Quaternion::operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

Quaternion Quaternion::Normalized() const
{
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::EulerAngles() const
{
    float r02 = 2 * (x * z + w * y), r22 = 1 - 2 * (x * x + y * y);
    float r10 = 2 * (x * y + w * z), r11 = 1 - 2 * (x * x + z * z);
    float r12 = 2 * (y * z - w * x);
    float r00 = 1 - 2 * (y * y + z * z), r20 = 2 * (x * z - w * y);
    float sx = Maths::Clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    // Past this limit x is at about 90 degrees up or down, where y and z turn about the same axis.
    // The whole turn then goes into y, and z is 0.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        ey = std::atan2(-r20, r00);
        ez = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * Maths::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle such as -0.00001 rounds to 360 after the addition; this makes it
        // 0.
        if (d >= 359.9999f) d = 0;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float d = Dot(a, b);
    if (d < 0) {
        // Negating b keeps its rotation but makes the blend take the shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero and the weights below lose precision,
    // so a normalised linear blend is used instead.
    if (d > 0.9995f) {
        Quaternion r(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Maths::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = Maths::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the factor 2. Near 1 the result is
    // exactly 0, which RotateTowards tests before it divides.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Maths::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // At 90 degrees apart, maxDegrees 30 gives t = 1/3; the cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    Vector3 f = from.Normalized(), t = to.Normalized();
    float d = Vector3::Dot(f, t);
    if (d > 0.999999f) return Identity();
    // Opposite vectors have a zero cross product, and any perpendicular axis serves for the half
    // turn. Up replaces Right when `f` itself lies along Right.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // sin(a) and 1 + cos(a) stand in the same ratio as sin(a/2) and cos(a/2), so normalising gives
    // the half-angle form without trigonometry.
    return Quaternion(c.x, c.y, c.z, 1 + d).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-10f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // `up` is parallel to forward or zero and fixes no right vector, so the shortest turn from
    // Forward is used.
    if (r.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), f);
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times the quaternion component it solves for first. The tests
    // pick a component that is well away from zero; for identity the trace is 3, s is 4 and w is
    // 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s)
{
    Matrix4x4 r;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    // Listed by column. Scaling whole columns below makes the scale act before the rotation, and
    // the translation comes last.
    float c[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                     {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                     {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
    float sc[3] = {s.x, s.y, s.z};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) r.m[col][row] = c[col][row] * sc[col];
    // The bottom row is not written here, so the result relies on the default matrix having 0, 0,
    // 0, 1 there.
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f)
{
    Matrix4x4 r;
    r.m[0][0] = 2 / (rt - l);
    r.m[1][1] = 2 / (t - b);
    // Depth is taken along negative z: z = -n maps to -1 and z = -f to 1.
    r.m[2][2] = -2 / (f - n);
    r.m[3][0] = -(rt + l) / (rt - l);
    r.m[3][1] = -(t + b) / (t - b);
    r.m[3][2] = -(f + n) / (f - n);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const
{
    float in[4] = {v.x, v.y, v.z, v.w}, out[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += m[k][row] * in[k];
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    Vector4 r = *this * Vector4(p, 1);
    // The division matters for projective matrices; when w is almost zero the point is returned
    // undivided.
    if (std::fabs(r.w) > 1e-12f && r.w != 1.0f) return Vector3(r.x, r.y, r.z) / r.w;
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    // With w = 0 the translation drops out, as a direction needs.
    Vector4 r = *this * Vector4(v, 0);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Inverse() const
{
    // Gauss-Jordan on the row-major view.
    float a[4][8];
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            a[row][c] = m[c][row];
            // The right half starts as identity. Row steps that turn the left half into identity
            // turn this half into the inverse.
            a[row][c + 4] = row == c ? 1.0f : 0.0f;
        }
    for (int i = 0; i < 4; ++i) {
        // Takes the largest entry left in the column as pivot, which avoids a zero on the diagonal
        // and limits rounding error.
        int pivot = i;
        for (int r = i + 1; r < 4; ++r)
            if (std::fabs(a[r][i]) > std::fabs(a[pivot][i])) pivot = r;
        // No usable pivot means the matrix is singular, as with a scale of 0 on one axis; the
        // default matrix is returned and no error is reported.
        if (std::fabs(a[pivot][i]) < 1e-12f) return Matrix4x4{};
        if (pivot != i)
            for (int c = 0; c < 8; ++c) std::swap(a[i][c], a[pivot][c]);
        float inv = 1.0f / a[i][i];
        for (int c = 0; c < 8; ++c) a[i][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == i) continue;
            // Read before the loop, which overwrites a[r][i] on its way.
            float f = a[r][i];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[i][c];
        }
    }
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) out.m[c][row] = a[row][c + 4];
    return out;
}

} // namespace engine
