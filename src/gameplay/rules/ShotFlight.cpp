// The flight of a board's shots, and what each kind of shot does to the ball it strikes.
#include <algorithm>

#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

/// Units a second.
constexpr float kShotSpeed = 2800;
/// A shot is tested at least this often, so that it cannot skip a ball.
constexpr int kSliceLength = kBallSpacing;
constexpr Size kBoardSize{720, 1280};

// The borders themselves count as off the board: a shot at x = 0 is already gone.
bool isOnBoard(Vec2 point) {
    return point.x > 0 && point.x < kBoardSize.width && point.y > 0 && point.y < kBoardSize.height;
}

void moveShot(Ball& shot, float distance) {
    shot.moveTo(advanceAlong(shot.location(), shot.m_angle, distance));
}

void moveOneSlice(Ball& shot, int distanceLeft) {
    moveShot(shot, static_cast<float>(std::min(distanceLeft, kSliceLength)));
}

}  // namespace

void Board::launch(std::unique_ptr<Ball> ball, Vec2 start, float heading) {
    ball->m_state = BALL_ST_SHOOT;
    ball->m_angle = heading;
    ball->moveTo(start);
    m_shotList.push_back(std::move(ball));
}

// Spent shots are noted during the loop and removed after it, because erasing from m_shotList here
// would upset the iteration. A shot that has left the board is not flown again.
void Board::shootBallTimer(float seconds) {
    if (m_shotList.empty()) return;
    const int distance = takeWholeUnits(m_flightAcc, seconds, kShotSpeed);

    for (std::unique_ptr<Ball>& shot : m_shotList) {
        shot->ballAni(seconds);
        const bool onBoard = isOnBoard(shot->location());
        if (!onBoard) onShotLeftBoard();
        if (!onBoard || !fly(shot, distance)) m_spentShots.push_back(shot.get());
    }
    // A shot that joined a chain has given up its ball and left a null entry behind; it is not
    // spent, so onShotGone is not called for it.
    std::erase(m_shotList, nullptr);
    dropSpentShots();
}

void Board::dropSpentShots() {
    for (const Ball* spent : m_spentShots) {
        const auto entry = std::ranges::find(m_shotList, spent, &std::unique_ptr<Ball>::get);
        // The ball leaves the list before onShotGone runs, yet stays alive until the end of this
        // pass, so the callback may still use it.
        const std::unique_ptr<Ball> shot = std::move(*entry);
        m_shotList.erase(entry);
        onShotGone(*shot);
    }
    m_spentShots.clear();
}

// False means that the shot is used up. A ball inserted into a chain still answers true, since its
// emptied pointer already tells the caller, and burning shots go on until they leave the board.
bool Board::fly(std::unique_ptr<Ball>& shot, int distance) {
    switch (shot->m_kind) {
        case BALL_KIND_NORMAL:
        case BALL_KIND_MAGIC: flyIntoChain(shot, distance); break;
        case BALL_KIND_FIRE:
            flyBurning(*shot, distance, &ChainTrack::checkCollision_Fire, BALL_ST_FIRE);
            break;
        case BALL_KIND_FIRE3BALL:
            flyBurning(*shot, distance, &ChainTrack::checkCollision_Fire3Ball, BALL_ST_FIRE3BALL);
            break;
        case BALL_KIND_ARROW: return flyArrow(*shot, distance);
        case BALL_KIND_SAMECOLOR: return flySameColor(*shot, distance);
    }
    return true;
}

Board::Hit Board::scan(Ball& shot, HitTest test) const {
    for (const auto& track : m_pathList) {
        if (Ball* ball = (*track.*test)(&shot)) return {track.get(), ball};
    }
    return {};
}

// Tests before each move, so the place reached last is tested on the next call. With 2.5 slices to
// go it tests three times and moves 1, 1 and 0.5 slices; with a distance of 0 it still tests once.
Board::Hit Board::flyUntilHit(Ball& shot, int distance, HitTest test) const {
    do {
        if (const Hit hit = scan(shot, test); hit.ball) return hit;
        moveOneSlice(shot, distance);
        distance -= kSliceLength;
    } while (distance > 0);
    return {};
}

void Board::flyIntoChain(std::unique_ptr<Ball>& shot, int distance) {
    const Hit hit = flyUntilHit(*shot, distance, &ChainTrack::checkCollision);
    if (!hit.ball) return;

    // Back out of the overlap before judging the side.
    moveShot(*shot, getDistance(shot.get(), hit.ball) - kBallSpacing);
    // The side depends on the shot's location, so this must follow the move back. A shot 0.8 of a
    // spacing from the struck ball has just been moved by -0.2 of a spacing.
    const INSERT_SIDE side = hit.track->chooseSide(*shot, *hit.ball);
    hit.track->insertBall(std::move(shot), hit.ball, side);
}

// In a step shorter than one slice, everything touched burns before the shot moves. In a longer
// step each slice is spent on either one burn or one move, so three slices with one hit carry the
// shot two slices.
void Board::flyBurning(Ball& shot, int distance, HitTest test, BALL_ST burned) {
    const auto burnOne = [&] {
        const Hit hit = scan(shot, test);
        if (!hit.ball) return false;
        creditSpecialHit(shot, *hit.ball);
        hit.track->markForRemoval(*hit.ball, burned);
        return true;
    };

    if (distance < kSliceLength) {
        // Ends only when the scan finds nothing, so a ball marked as burned must no longer be
        // reported by the same test.
        while (burnOne()) {
            continue;
        }
        moveOneSlice(shot, distance);
        return;
    }
    for (; distance > 0; distance -= kSliceLength) {
        if (!burnOne()) moveOneSlice(shot, distance);
    }
}

bool Board::flyArrow(Ball& shot, int distance) {
    const Hit hit = flyUntilHit(shot, distance, &ChainTrack::checkCollision_Arrow);
    if (!hit.ball) return true;

    hit.track->markForRemoval(*hit.ball, BALL_ST_ARROW);
    creditSpecialHit(shot, *hit.ball);
    return false;
}

// Sweeps every track, not just the one that was hit. If the struck ball is already going in such a
// sweep, no new one starts, but the shot is still credited and spent.
bool Board::flySameColor(Ball& shot, int distance) {
    const Hit hit = flyUntilHit(shot, distance, &ChainTrack::checkCollision_SameColor);
    if (!hit.ball) return true;

    // The struck ball is like itself, so it goes with the rest.
    if (hit.ball->m_state != BALL_ST_SAMECOLOR) {
        for (const auto& track : m_pathList) {
            track->removeAllSameColor(hit.ball);
        }
    }
    creditSpecialHit(shot, *hit.ball);
    return false;
}

}  // namespace orvell
