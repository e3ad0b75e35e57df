/*
 * Improves the network on one rollout by clipped PPO. Every epoch shuffles the batch anew and cuts
 * it into minibatches, each giving one optimizer step. The stored log-probabilities, advantages
 * and returns stay fixed throughout, while the network they are compared with changes after each
 * step.
 */
#include "PpoUpdate.h"

namespace Zelbar::Trainer {

UpdateFigures PpoUpdate(const TrainerConfig& config, PolicyNetwork& network,
                        torch::optim::Optimizer& optimizer, const Batch& batch) {
    UpdateFigures figures;
    int minibatches = 0;
    const auto clip = config.clipRange;
    for (int epoch = 0; epoch < config.epochs; ++epoch) {
        const torch::Tensor order = torch::randperm(batch.size, torch::kInt64);
        for (std::int64_t start = 0; start < batch.size; start += config.minibatchSize) {
            const std::int64_t end = std::min(batch.size, start + config.minibatchSize);
            // The standard deviation of a single sample is NaN and would spoil the weights. With 9
            // samples and minibatches of 4, the last one is dropped.
            if (end - start < 2) {
                continue;
            }
            const torch::Tensor index = order.slice(0, start, end);
            const auto output = network->forward(batch.codes.index_select(0, index));
            // Illegal moves get no probability, in the update as in the rollout.
            const torch::Tensor logits =
                output.logits.masked_fill(batch.masks.index_select(0, index).logical_not(), -1.0e9);
            const torch::Tensor logAll = torch::log_softmax(logits, 1);
            const torch::Tensor logProbability =
                logAll.gather(1, batch.actions.index_select(0, index).unsqueeze(1)).squeeze(1);
            const torch::Tensor oldLog = batch.logProbabilities.index_select(0, index);
            torch::Tensor advantage = batch.advantages.index_select(0, index);
            // Normalised within the minibatch; the small constant avoids a division by zero when
            // all advantages are equal.
            advantage = (advantage - advantage.mean()) / (advantage.std() + 1e-8);
            const torch::Tensor ratio = torch::exp(logProbability - oldLog);
            // With a clip of 0.2, a ratio of 1.5 and advantage 1 count as 1.2, which gives no
            // further push. With advantage -1 the minimum is -1.5, so the gradient that lowers the
            // probability remains.
            const torch::Tensor policyLoss =
                -torch::min(ratio * advantage, torch::clamp(ratio, 1 - clip, 1 + clip) * advantage)
                     .mean();
            const torch::Tensor valueLoss =
                0.5 * (output.value - batch.returns.index_select(0, index)).pow(2).mean();
            // The finite mask value matters here: an illegal move contributes 0 * -1e9 = 0, where
            // minus infinity would give NaN.
            const torch::Tensor entropy = -(torch::exp(logAll) * logAll).sum(1).mean();
            const torch::Tensor loss = policyLoss + config.valueCoefficient * valueLoss -
                                       config.entropyCoefficient * entropy;
            optimizer.zero_grad();
            loss.backward();
            // Has to stand between backward and step, so that the step uses the limited gradients.
            torch::nn::utils::clip_grad_norm_(network->parameters(), config.maxGradNorm);
            optimizer.step();
            figures.policyLoss += policyLoss.item<double>();
            figures.valueLoss += valueLoss.item<double>();
            figures.entropy += entropy.item<double>();
            // A sampled estimate of the divergence from the rollout policy, which can come out
            // slightly negative.
            figures.approxKl += (oldLog - logProbability).mean().item<double>();
            ++minibatches;
        }
    }
    if (minibatches > 0) {
        figures.policyLoss /= minibatches;
        figures.valueLoss /= minibatches;
        figures.entropy /= minibatches;
        figures.approxKl /= minibatches;
    }
    return figures;
}

}  // namespace Zelbar::Trainer
