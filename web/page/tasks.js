// The start's work in short tasks: between them the browser takes its turn (a frame, a
// tap), so neither waits behind the whole start, as on a slow phone it would.

// Once the browser has had its turn.
export function nextTask() {
  if (globalThis.scheduler?.yield) return globalThis.scheduler.yield();
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

// Calls `step` on each item in turn, giving the browser its turn (`pause`) whenever a
// task has run for `budget` ms.
export async function inShortTasks(items, step, { budget = 8, pause = nextTask } = {}) {
  let began = performance.now();
  for (const item of items) {
    if (performance.now() - began > budget) {
      await pause();
      began = performance.now();
    }
    step(item);
  }
}

// What to await between the steps of a piece of work: the browser has its turn there when
// the step just done ran over `budget` ms, or every time where `always` holds.
export function betweenSteps({ budget = 16, always = false } = {}) {
  let began = performance.now();
  return async () => {
    if (always || performance.now() - began > budget) await nextTask();
    began = performance.now();
  };
}
