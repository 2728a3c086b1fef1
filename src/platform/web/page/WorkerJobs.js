// Jobs for the page's workers: long work the program hands off its one thread so the page keeps
// to its events. A job is one text in and one text out. A worker is made the first time its
// script is asked for (so the page's first picture never waits for it) and kept for the next
// job; a job dropped before its answer ends its worker, which a worker busy with work that
// nobody waits for any more cannot otherwise be stopped from, and the next job makes a new one.
'use strict';

class MeroWorkerJobs {
  // makeWorker(script) gives a Worker (or a stand-in with its calls, for tests).
  constructor(makeWorker) {
    this.makeWorker = makeWorker;
    this.workers = new Map(); // script -> { worker, job: the id of its job, or null }
    this.jobs = new Map(); // id -> { script, state: 'working' | 'answered' | 'failed', answer }
    this.nextId = 1;
  }

  // Posts the request; the id names the job in the other calls.
  start(script, request) {
    const id = this.nextId++;
    const job = { script, state: 'working', answer: null };
    this.jobs.set(id, job);
    try {
      const place = this.placeFor(script);
      place.job = id;
      place.worker.postMessage({ id, request });
    } catch (error) {
      console.warn('merovantile: no worker for', script, error);
      job.state = 'failed';
    }
    return id;
  }

  // 'working', 'answered' or 'failed'; 'failed' too for a job not known.
  state(id) {
    const job = this.jobs.get(id);
    return job ? job.state : 'failed';
  }

  answer(id) {
    const job = this.jobs.get(id);
    return job ? job.answer : null;
  }

  // Forgets the job; one still working ends its worker.
  end(id) {
    const job = this.jobs.get(id);
    if (!job) return;
    this.jobs.delete(id);
    const place = this.workers.get(job.script);
    if (place && place.job === id) this.dropWorker(job.script);
  }

  // Whether a job is still working (tests and benchmarks look).
  busy() {
    return [...this.jobs.values()].some((job) => job.state === 'working');
  }

  placeFor(script) {
    const kept = this.workers.get(script);
    if (kept && kept.job === null) return kept;
    if (kept) this.dropWorker(script);
    const worker = this.makeWorker(script);
    const place = { worker, job: null };
    worker.onmessage = (event) => {
      const job = this.jobs.get(event.data.id);
      if (place.job === event.data.id) place.job = null;
      if (!job) return;
      if (typeof event.data.answer === 'string') {
        job.state = 'answered';
        job.answer = event.data.answer;
      } else {
        job.state = 'failed';
      }
    };
    // A script or program that does not load, or work that breaks: its job fails, and the
    // next job tries a new worker.
    worker.onerror = (event) => {
      console.warn('merovantile: a worker failed', script, event.message || event);
      const job = this.jobs.get(place.job);
      if (job) job.state = 'failed';
      if (this.workers.get(script) === place) this.dropWorker(script);
    };
    this.workers.set(script, place);
    return place;
  }

  dropWorker(script) {
    const place = this.workers.get(script);
    this.workers.delete(script);
    if (place) place.worker.terminate();
  }
}
